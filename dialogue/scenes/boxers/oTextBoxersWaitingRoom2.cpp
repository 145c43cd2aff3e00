// The Boxers read the Hand's new name back and say what they think of it. A name someone in the
// story already bears sends the Hand back to the name entry; their own name earns an achievement.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/richtext.h"
#include "runtime/rng.h"
#include "runtime/room.h"

namespace {

constexpr int kSpanish = 1, kRussian = 9;
constexpr int kFadeFrames = 60;

struct Opening {
  const char* key;
  const char* sound;  // played on the turn to the second page, whatever line shows there
};
constexpr Opening kOpenings[] = {
    {"textBoxersWaitingRoom2_1", "aBoxersHehe_NoReverb"},
    {"textBoxersWaitingRoom2_2", "aBoxersAlright"},
    {"textBoxersWaitingRoom2_3", "aBoxersHehe_NoReverb"},
    {"textBoxersWaitingRoom2_4", "aBoxersOh"},
};

// Names are compared whole, exactly as typed.
constexpr std::string_view kBoxers[] = {"БОКСЕР", "боксер"};
constexpr std::string_view kRida[] = {"скай", "СКАЙ"};
constexpr std::string_view kEightRussian[] = {
    "Восьмой",      "ВОСЬМОЙ",      "восьмой",      "Номер 8",     "НОМЕР 8",
    "номер 8",      "Номер8",       "НОМЕР8",       "номер8",      "Номер восемь",
    "НОМЕР ВОСЕМЬ", "Номер Восемь", "НомерВосемь",  "номер восемь", "номервосемь"};
constexpr std::string_view kEightSpanish[] = {"Ocho", "OCHO", "ocho"};
// Names other characters of the story bear, in English and in Russian.
constexpr std::string_view kTaken[] = {
    "Iron Punch",     "IronPunch",      "IRON PUNCH",     "IRONPUNCH",      "iron punch",
    "ironpunch",      "Handle Banks",   "HANDLE BANKS",   "handle banks",   "HandleBanks",
    "HANDLEBANKS",    "handlebanks",    "Hand Sight",     "HAND SIGHT",     "hand sight",
    "HandSight",      "HANDSIGHT",      "handsight",      "Finger Taker",   "FINGER TAKER",
    "finger taker",   "FingerTaker",    "FINGERTAKER",    "fingertaker",    "Стальной Кулак",
    "СтальнойКулак",  "СТАЛЬНОЙ КУЛАК", "СТАЛЬНОЙКУЛАК",  "стальной кулак", "стальнойкулак",
    "Мастер Банок",   "МАСТЕР БАНОК",   "мастер банок",   "МастерБанок",    "МАСТЕРБАНОК",
    "мастербанок",    "Хваткий Взор",   "ХВАТКИЙ ВЗОР",   "хваткий взор",   "ХваткийВзор",
    "ХВАТКИЙВЗОР",    "хваткийвзор",    "Пальцехват",     "ПАЛЬЦЕХВАТ",     "пальцехват",
    "ПальцеХват"};
static_assert(std::size(kTaken) == 46);
static_assert(std::size(kEightRussian) == 15);

template <size_t N>
bool listed(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::string hand_name() {
  const oSettings* s = Controller();
  return s ? s->handName : std::string();
}

}  // namespace

class oTextBoxersWaitingRoom2 : public DialogueScene {
  RT_OBJECT(oTextBoxersWaitingRoom2, DialogueScene)

 public:
  std::string optionText1;  // the second page's key, drawn at creation
  bool taken = false;       // the name belongs to someone else

  void on_create() override {
    taken = false;
    opening_ = static_cast<int>(rt::irandom(static_cast<int>(std::size(kOpenings)) - 1));
    optionText1 = kOpenings[opening_].key;
    super::on_create();
  }
  void dump_fields(nlohmann::json& out) const override {
    super::dump_fields(out);
    out["optionText1"] = optionText1;
    out["taken"] = taken;
  }

 protected:
  SceneForm Form() const override {
    // The name goes into a page of rich text: its brackets are made plain, so it shows as typed.
    return boxers_scenes::Unvoiced(
        {Text("textBoxersWaitingRoom2_0", rt::richtext_escape(hand_name())), Text(optionText1),
         Text("textBoxersWaitingRoom2_5"), Text("textBoxersWaitingRoom2_6")});
  }
  void OnCreate() override {
    scenes::Play("aBoxersHmm");
    boxers_scenes::TalkerStill(0, boxers_scenes::kActor);
    boxers_scenes::Pose("sBoxersTalkDown");
  }
  void OnStep() override {
    if (!reacted_) React();
    boxers_scenes::RestWhenTyped(*this);
  }
  void OnPage(int n) override {
    if (n == 1) scenes::Play(kOpenings[opening_].sound);
    if (n == 2 && taken) {
      rt::instance_destroy(this);
      rt::room_goto(scenes::RoomNamed("NAMECHOOSE"));
    }
    if (n == 3) scenes::Play("aBoxersOk1");
  }
  void OnEnd() override {
    boxers_scenes::TalkerStill(0, boxers_scenes::kActor);
    scenes::MakeAtDepth("oTextBoxEnd1", x, y, depth);
    scenes::Stop("aExplain");
    scenes::FadeToOnLayer("ctsGardenWell2Intro", "Text", kFadeFrames);
  }

 private:
  // The reactions, in this order; a later one that replaces the same page wins.
  void React() {
    reacted_ = true;
    const std::string name = hand_name();
    if (name == Text("nameBoxers") || listed(name, kBoxers)) {
      AchievementUnlock("CH1BOXERSNAME");
      text[1] = Text("textBoxersWaitName_0");
    }
    if (name == Text("nameRida") || listed(name, kRida)) text[1] = Text("textBoxersWaitName_1");
    if ((global.locale == kRussian && listed(name, kEightRussian)) ||
        (global.locale == kSpanish && listed(name, kEightSpanish)))
      text[2] = Text("textBoxersWaitName_2");
    if (listed(name, kTaken)) {
      taken = true;
      text[1] = Text("textBoxersWaitName_3");
    }
  }

  int opening_ = 0;
  bool reacted_ = false;
};
RT_DEFINE_OBJECT(oTextBoxersWaitingRoom2)
