// Asset tables: sprites and fonts, referred to in code by the names the manifests declare.
//
// The build turns the manifests under assets/ into a header of named constants (sHand, fntMain,
// lvGarden, ...), so a mistyped name does not compile. At run time the manifests are loaded in the
// same order, so the constants index these tables.
#pragma once

#include <array>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/surface.h"
#include "runtime/types.h"

namespace rt {

enum class MaskKind { Box, Ellipse, Precise };

struct SpriteDef {
  std::string name;
  int width = 16, height = 16;
  int frames = 1;
  int xorigin = 0, yorigin = 0;
  MaskKind mask = MaskKind::Box;
  /// Collision box relative to the frame's top-left (defaults to the whole frame).
  int bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
  /// Frames per game frame at image_speed 1.
  double speed = 1;
  /// PNG strip (frames side by side) relative to an asset root; empty: generated placeholder.
  std::string file;
  /// Where the art will have fields that the game writes into (a name box, say), as
  /// {x, y, width, height} of the frame: the generated placeholder draws them as light boxes, so
  /// the game's text stays readable until the art exists.
  std::vector<std::array<int, 4>> fields;
  /// Frames the art draws over the screen's content (a HUD's frame, a menu's top layer, marks):
  /// transparent but for their edges and marks, so the generated placeholder draws them as a
  /// thin frame, with one mark per frame number, and what lies under them still shows.
  std::vector<int> over_frames;
  bool frame_is_over(int frame) const;
  /// What each frame shows in a word (a key's letter, a button's name), by frame number: the
  /// generated placeholder writes it on the frame, so a prompt reads before the art exists.
  std::vector<std::string> captions;
  /// What the sprite is to a player ("button", "key", "ring", "speaker", ... see docs/ASSETS.md):
  /// the generated placeholder is drawn as that kind; empty: drawn by the name's family.
  std::string kind;
  /// Whose picture it is (a character's name, "rida"): a figure's colour, a meter's owner.
  std::string who;
  /// A colour per frame as 0xRRGGBB (a swatch, a dab of paint); -1 for the rainbow.
  std::vector<int> colours;
  /// A pictogram per frame ("rock", "brush", "heart", ...): what a choice, an icon or a prop shows.
  std::vector<std::string> signs;
  /// The ground a room's floor shows ("stones", "planks", "earth", "grass"), in its `colours`:
  /// the placeholder draws the pattern so that a tiled floor shows its shapes in a dark room.
  std::string pattern;
  /// How a figure is posed on each frame: "" standing, "asleep" or "awake" lying in a bed (eyes
  /// shut or open), "bed" the bed left empty.
  std::vector<std::string> poses;
  /// A ring's frame (fractional) at which it lies on its mark; below 0: a ring that bursts out.
  double mark = -1;
  /// The picture is drawn torn and shifted, frame by frame (a glitching icon).
  bool glitch = false;
  /// The picture lets what is behind it show through its inside, its rim solid (the player's
  /// own Hand in front of the boxer it fights).
  bool see_through = false;
  /// Buttons the art will have on the picture, each with its caption and the frame that shows it
  /// pressed (-1: none).
  struct Button {
    int x = 0, y = 0, w = 0, h = 0;
    std::string caption;
    int pressed_frame = -1;
    std::string sign;
  };
  std::vector<Button> buttons;
  /// Words the art will have on the picture ({x, y, w, h} and the text, "@key" looked up): whose
  /// bar a health bar is, say. Written on every frame, also on the frames drawn over the screen.
  struct Label {
    int x = 0, y = 0, w = 0, h = 0;
    std::string caption;
  };
  std::vector<Label> labels;
};

struct SpriteData {
  SpriteDef def;
  std::vector<Image> frames;  // one image per frame
  /// What each frame's pixels are like, worked out once when they are made.
  struct FrameFacts {
    bool solid = false;    // every texel opaque
    bool uniform = false;  // every texel the same
    /// Kept for a big frame with long clear stretches (an overlay's clear middle, a border): the
    /// runs of texels that are not clear, row y's being runs[first[y]] up to runs[first[y + 1]],
    /// each [x0, x1). A straight draw blends only those.
    std::vector<std::uint32_t> first;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> runs;
  };
  std::vector<FrameFacts> facts;  // one per frame
  /// No usable strip: the frames are the generated stand-in.
  bool placeholder = false;
};

/// Adds a sprite (a name already in the table is replaced and keeps its id). Nothing is decoded
/// now: the pixels are made on first use. A definition without a size takes it from the strip's
/// PNG header.
Sprite sprite_add(const SpriteDef& def);
/// The sprite of that name; a name the manifests lack gives none and is logged once (rt::warn),
/// naming it and the object that asked.
Sprite sprite_find(std::string_view name);
/// Whether a sprite of that name exists, saying nothing either way (for art a caller may do without).
bool sprite_exists(std::string_view name);
/// The sprite with its pixels, made now if they are not in the cache: the PNG strip when the
/// asset folders hold a usable one, else the placeholder (a file that cannot be used is logged
/// once, naming it and the problem). The pointer and its frames hold until the end of the
/// current frame; null for an id outside the table.
const SpriteData* sprite_data(Sprite s);
/// The definition alone (size, origin, mask, frame count), never touching pixels.
const SpriteDef* sprite_get_def(Sprite s);

/// Pixel memory the sprite cache keeps by default.
inline constexpr std::size_t kSpriteCacheDefaultBytes = std::size_t{32} << 20;
/// The cache's budget in bytes of pixels. Past it, sprites used in neither the current frame nor
/// the one before give their pixels up, least recently used first; they are made again when next
/// used. What is on screen stays even past the budget (logged once).
void sprite_cache_set_budget(std::size_t bytes);
std::size_t sprite_cache_budget();
/// Bytes of pixels held now, and how many sprites hold them.
std::size_t sprite_cache_bytes();
int sprite_cache_count();
/// True while the sprite's pixels are in the cache.
bool sprite_is_loaded(Sprite s);
/// Drops every sprite's pixels (the soft restart's release of loaded texture pages).
void sprite_cache_release();
/// Whether the screen names each placeholder sprite drawn on it (with its frame number), beside
/// the sprite's box and readable however small the sprite (the developer option --labels; off by
/// default). The sprites' own pixels never change with it.
void sprite_placeholder_labels_set(bool on);
bool sprite_placeholder_labels();
const std::string& sprite_get_name(Sprite s);
int sprite_get_number(Sprite s);
int sprite_get_width(Sprite s);
int sprite_get_height(Sprite s);
int sprite_get_xoffset(Sprite s);
int sprite_get_yoffset(Sprite s);
int sprite_count();

/// Where a placeholder's caption written "@key" finds its text: `text` gives the key's line in the
/// current language, and `version` changes whenever that language does, so the placeholders that
/// carry such captions are made again in the new language the next time they are drawn.
void sprite_caption_lookup_set(std::function<std::string(std::string_view)> text,
                               std::function<int()> version);
/// A caption as the placeholder writes it: "@key" looked up, anything else as it stands.
std::string sprite_caption_text(const std::string& caption);

/// Loads a sprite manifest (JSON object: name -> definition); entries are added in name order.
/// A missing or malformed file or entry is logged with the file name and what is wrong; an entry
/// whose file lies outside the asset folders (absolute, or climbing out with "..") is refused.
bool sprite_manifest_load(const std::filesystem::path& file);

struct Glyph {
  int advance = 0;
  int xoff = 0, yoff = 0;  // offset of the bitmap from the pen position (yoff from the line top)
  Image bitmap;            // white pixels with alpha coverage
};

struct FontData {
  std::string name;
  int line_height = 12;
  int ascent = 10;
  /// Glyph lookup, then the fallback fonts in order; null for a code point none of them has.
  const Glyph* glyph(char32_t cp) const;
  std::vector<std::pair<char32_t, Glyph>> glyphs;  // sorted by code point
  /// Fonts (by name) asked, in order, for code points this font lacks.
  std::vector<std::string> fallback;
};

/// Loads a font manifest (JSON object: font name -> {file, ...}); fonts are added in name order.
bool font_manifest_load(const std::filesystem::path& file);
Font font_find(std::string_view name);
const FontData* font_data(Font f);
const std::string& font_get_name(Font f);
int font_count();
/// Adds a font built in code (tests, sprite fonts); returns its id.
Font font_add(FontData data);

/// Directories searched, in order, for asset files named relative to an asset root.
void asset_roots_set(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& asset_roots();
/// First existing path for a relative asset name, or empty.
std::filesystem::path asset_path(std::string_view relative);

}  // namespace rt
