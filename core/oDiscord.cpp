/*
 * Starts the Discord connection on creation, pumps its callbacks every step and fills in the
 * presence text when the ready event arrives. The alarm, step and async handlers all return early
 * or do nothing unless connected is set, so a failed start leaves the object idle.
 */
#include "core/oDiscord.h"

#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform/services.h"
#include "runtime/assets.h"
#include "runtime/async.h"
#include "runtime/log.h"

RT_DEFINE_OBJECT(oDiscord)

namespace {
constexpr int kReadyTimer = 0;
// 300 frames, counted from creation.
constexpr int kReadyAfterFrames = 5 * 60;
}  // namespace

void oDiscord::on_create() {
  ready = false;
  details.clear();
  alarm[kReadyTimer] = kReadyAfterFrames;
  const platform::ServiceIds& ids = platform::ServiceConfig();
  connected = platform::DiscordInitialise(ids.discord_app_id, ids.store_app_id);
  if (!connected) rt::log("Discord: not available");
}

void oDiscord::on_alarm(int n) {
  if (n != kReadyTimer || !connected) return;
  ready = true;
  global.discord_initialized = false;
}

void oDiscord::on_step() {
  if (connected) platform::DiscordRunCallbacks();
}

void oDiscord::on_async(const rt::AsyncEvent& event) {
  if (!connected) return;
  if (event.kind == "social" && event.data.value("event_type", "") == "DiscordReady") {
    global.discord_initialized = true;
    ready = true;
    const oSettings* s = Controller();
    // Without a controller the text stays empty, as it does outside the beta.
    details = (s && s->beta) ? "BETA TESTING" : "";
    rt::log("Discord presence: \"" + details + "\", picture icon");
  } else if (event.kind == "image_loaded" && event.data.value("status", -1) >= 0) {
    // An event without a status reads as -1 and never gets here; an unknown sprite keeps the
    // current picture.
    const rt::Sprite loaded = rt::sprite_find(event.data.value("sprite", ""));
    if (loaded.valid()) sprite_index = loaded;
  }
}
