/*
 * Puts a full-screen logo panel over the main menu or the title screen and takes it down on
 * global.keyLight. Creating oVardelMenu hides oMenu and the Logo layer and starts an alarm;
 * on_step ignores the key until that alarm sets accept, and Close then undoes the hiding.
 * oVardelIcon opens the same panel, but destroys the cursor and hides itself and the title buttons
 * first, so it sets fromIcon to have Close give them back.
 */
#include "frontend/oVardelMenu.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "frontend/frontend_common.h"
#include "frontend/oMenu.h"
#include "frontend/oTitle.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/draw_helpers.h"

RT_DEFINE_OBJECT(oVardelMenu)
RT_DEFINE_OBJECT(oVardelIcon)

namespace {

constexpr int kTimerAccept = 0;
constexpr int kAcceptFrames = 20;
constexpr int kMenuRearmTimer = 2, kMenuRearmFrames = 10;
constexpr double kLogoFramesPerFrame = 0.3, kLogoLastFrame = 15;
constexpr double kTitleX = 160, kTitleY = 3, kLogoX = 160, kLogoY = 90;
constexpr double kCursorX = 160, kCursorY = 90;

void logo_layer(bool shown) {
  if (rt::layer_exists("Logo")) rt::layer_set_visible("Logo", shown);
}

// What the icon hid and removed comes back: itself, the title buttons and a cursor.
void give_back_icon_screen() {
  rt::with<oVardelIcon>([](oVardelIcon& i) { i.visible = true; });
  rt::with<oTitleSelect>([](oTitleSelect& t) { t.visible = true; });
  // A cursor that is still there is kept, so the screen never ends up with two.
  if (rt::instance_exists<oMouse>()) return;
  if (rt::layer_exists("Mouse"))
    rt::instance_create_layer<oMouse>(kCursorX, kCursorY, "Mouse");
  else
    rt::instance_create_depth<oMouse>(kCursorX, kCursorY, frontend::kFrontDepth);
}

}  // namespace

void oVardelMenu::on_create() {
  title = Text("followVardelGames");
  option = {Text("viewWebsite"), "Twitter/X", "YouTube", "Instagram", Text("return")};
  menu_index = 0;
  accept = false;
  alarm[kTimerAccept] = kAcceptFrames;
  frontend::Play(aOpen);
  // The main menu is only hidden, not destroyed, so Close can show the same instance again.
  rt::with<oMenu>([](oMenu& m) { m.visible = false; });
  logo_layer(false);
}

void oVardelMenu::on_alarm(int n) {
  if (n == kTimerAccept) accept = true;
}

void oVardelMenu::on_step() {
  // Only "action" does anything on this build; the link list is the desktop builds'.
  if (accept && global.keyLight) Close();
}

void oVardelMenu::Close() {
  frontend::Play(aClose);
  const bool menu = rt::instance_exists<oMenu>();
  rt::with<oMenu>([](oMenu& m) {
    m.visible = true;
    m.alarm[kMenuRearmTimer] = kMenuRearmFrames;
  });
  logo_layer(true);
  // The icon's screen comes back only when no main menu exists; otherwise oMenu takes over.
  if (!menu && fromIcon) give_back_icon_screen();
  rt::instance_destroy(this);
}

void oVardelMenu::on_draw_gui() {
  rt::draw_sprite_tiled_ext(sCollectiblesBack, back, 0, 0, 1, 1, rt::c_white, 1);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(kTitleX, kTitleY, title, 1, rt::c_black, 4);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_sprite(sVardelLogo, logoI, kLogoX, kLogoY);
  // The frame advances per draw: 15 / 0.3 gives a loop of roughly 50 draws before it restarts at
  // 0.
  if (logoI < kLogoLastFrame)
    logoI += kLogoFramesPerFrame;
  else
    logoI = 0;
}

void oVardelMenu::dump_fields(nlohmann::json& out) const {
  out["accept"] = accept;
  out["logoI"] = logoI;
  out["fromIcon"] = fromIcon;
}

void oVardelIcon::on_create() {
  sprite_index = sVardelIcon;
}

void oVardelIcon::on_step() {
  oMouse* cursor = rt::instance_first<oMouse>();
  // With no cursor there is nothing to test. This also keeps the icon idle while the menu it
  // opened is up, since opening destroys the cursor.
  if (!cursor) return;
  if (!rt::instance_overlaps(*this, *cursor)) {
    cursor->visible = true;
    sprite_index = sVardelIcon;
    return;
  }
  cursor->visible = false;
  sprite_index = sVardelIconSelect;
  if (!global.keyInteract) return;
  rt::instance_destroy(cursor);
  visible = false;
  rt::with<oTitleSelect>([](oTitleSelect& t) { t.visible = false; });
  auto* menu = rt::instance_create_depth<oVardelMenu>(0, 0, frontend::kFrontDepth);
  // Setting this after creation is early enough: Close can't run before accept turns true, 20
  // frames on.
  menu->fromIcon = true;
}
