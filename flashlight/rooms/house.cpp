// Rida's house: her room (where she wakes), the living room with the sink, Mom's room, and the
// photo-album intro and the controls screen that lead into it.
#include <string>

#include "assets/names.h"
#include "core/oSettings.h"
#include "flashlight/oControlsContinue.h"
#include "flashlight/rooms/strand_rooms.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/transitions/oFadeOut.h"

namespace {

using namespace strand;

void house_start() {
  StopSound("aRainInside");
  if (aRainInside.valid()) rt::audio_play_sound(aRainInside, 1, true);
  rt::instance_create_layer<oFadeOut>(0, 0, "Text");
  if (oSettings* s = Controller()) {
    s->pause = 0;
    s->exiting = true;
    s->chapter = std::string(1, '1');  // the chapter field as the house sets it
  }
}

const Preset kController = [](rt::Instance&) { EnsureController(); };

const rt::RoomCodeRegistrar house("lvHouse",
                                  {house_start,
                                   {{"camera", kController},
                                    {"plushie", Remark({"colTextHousePlushie_0"})},
                                    {"rain", Remark({"colTextHouseRain_0"})},
                                    {"books",
                                     Remark({"colTextHouseBooks_0", "colTextHouseBooks_1",
                                             "colTextHouseBooks_2"})},
                                    {"device", Remark({"colTextHouseDevice_0", "colTextHouseDevice_1"})},
                                    {"door", DoorNeeds(1)},
                                    {"toLivingRoom", WarpTo("lvHouse1", 300, 106)}}});

const rt::RoomCodeRegistrar living_room(
    "lvHouse1",
    {nullptr,
     {{"camera", kController},
      {"painting",
       Remark({"colTextHousePainting_0", "colTextHousePainting_1", "colTextHousePainting_2"})},
      {"television", Remark({"colTextHouseTelevision_0"})},
      {"frontDoor", DoorNeeds(2)},
      {"toRidasRoom", WarpTo("lvHouse", 159, 247)},
      {"toYard", WarpTo("lvHouseOutside", 633, 463)},
      {"toMomsRoom", WarpTo("lvHouse2", 132, 280)}}});

const rt::RoomCodeRegistrar moms_room(
    "lvHouse2",
    {nullptr,
     {{"camera", kController},
      {"momsBedZone", Button(0)},
      {"wardrobe", Button(1)},
      {"pills", Remark({"colTextHousePills_0"})},
      {"mirror", Remark({"colTextHouseMirror_0"})},
      {"papers", Remark({"colTextHousePapers_0", "colTextHousePapers_1", "colTextHousePapers_2"})},
      {"toLivingRoom", WarpTo("lvHouse1", 780, 218)}}});

const rt::RoomCodeRegistrar photo_intro("lvPhotoIntro", {nullptr, {{"camera", kController}}});

// The controls screen comes after the photos; its way on into the house is ours to give.
void controls_start() {
  if (oSettings* s = Controller()) s->exiting = false;
  rt::instance_create_layer<oControlsContinue>(0, 0, "Instances");
}

const rt::RoomCodeRegistrar controls("CONTROLS", {controls_start, {}});

}  // namespace
