# The game's own code: every subsystem folder of the source tree, as one library.
# Objects and rooms register themselves from static initialisers, so the library is linked whole.
set(GAME_FOLDERS core world dialogue frontend cursor minigames chases collectibles settings flashlight)
set(GAME_SOURCES)
foreach(folder ${GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND GAME_SOURCES ${folder_sources})
endforeach()
# The generated asset names, so that an empty game still has something to compile.
list(APPEND GAME_SOURCES ${GAME_GENERATED_DIR}/assets/names.cpp)

add_library(game STATIC ${GAME_SOURCES})
add_dependencies(game generate_asset_names)
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR} ${GAME_GENERATED_DIR})
target_link_libraries(game PUBLIC runtime)

# Link helper: the whole game library, so no self-registering object is dropped.
function(link_whole_game target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>")
endfunction()
