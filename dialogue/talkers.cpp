#include "dialogue/talkers.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "assets/names.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace {

// One line of a talker's table: the sprite `prefix` followed by each number first..last, or the
// prefix alone when first is -1. Talk sprites are named after talker, scene and page, so a
// scene's pages are one line.
struct TalkLine {
  const char* prefix;
  int first, last;
  TalkRule rule;
};

constexpr TalkRule kHold{TalkEnd::Hold, 0};
constexpr TalkRule kLoop{TalkEnd::Loop, 0};

constexpr std::array kZizTalk{
    TalkLine{"sZizTalk_TextZiz_", 0, 1, kHold},
    TalkLine{"sZizTalk_TextZiz1_", 0, 6, kHold},
    TalkLine{"sZizTalk_TextZiz2_", 0, 10, kHold},
    TalkLine{"sZizTalk_TextZiz3_", 0, 2, kHold},
};

constexpr std::array kBoxersTalk{
    TalkLine{"sBoxersTalk_TextBoxers_", 0, 11, kHold},
    TalkLine{"sBoxersTalk_TextBoxers1_", 0, 10, kHold},
    TalkLine{"sBoxersTalk_TextBoxersYes_", 0, 4, kHold},
    TalkLine{"sBoxersTalk_TextBoxersYes1_", 0, 1, kHold},
    TalkLine{"sBoxersTalk_TextBoxersYes2_", 0, 1, kHold},
    TalkLine{"sBoxersTalk_TextBoxersNo_", 0, 1, kHold},
    TalkLine{"sBoxersTalk_TextBoxersNo1_", 0, 1, kHold},
    TalkLine{"sBoxersTalk_TextBoxersNo2_", 0, 0, kHold},
};

// Two of the ring lines are drawn as a gesture that goes on until the next page, so they loop.
constexpr std::array kBoxersTalkRing{
    TalkLine{"sBoxersTalkRing_TextBoxersRing_", 0, 0, kHold},
    TalkLine{"sBoxersTalkRing_TextBoxersRing_", 1, 1, kLoop},
    TalkLine{"sBoxersTalkRing_TextBoxersRing_", 2, 2, kHold},
    TalkLine{"sBoxersTalkRing_TextBoxersRing1_", 0, 0, kLoop},
    TalkLine{"sBoxersTalkRing_TextBoxersRing1_", 1, 6, kHold},
    TalkLine{"sBoxersTalkRing_TextBoxersRing3_", 0, 5, kHold},
    TalkLine{"sBoxersTalkRing_TextBoxersRing4_", 0, 4, kHold},
};

// The host's first three question lines end in an idle tail that loops (from these frames of
// their art); the rest of the question holds.
constexpr int kQuestionTailFrame = 7;
constexpr int kQuestionTailFrameLong = 17;
constexpr std::array kGardenRida{
    TalkLine{"sGardenRidaTalk_TEST", -1, -1, {TalkEnd::LoopFrom, kQuestionTailFrame}},
    TalkLine{"sGardenRidaTalk_TEST1", -1, -1, {TalkEnd::LoopFrom, kQuestionTailFrameLong}},
    TalkLine{"sGardenRidaTalk_TEST2", -1, -1, {TalkEnd::LoopFrom, kQuestionTailFrameLong}},
    TalkLine{"sGardenRidaTalk_TEST", 3, 15, kHold},
    TalkLine{"sGardenRidaTalk_TGS_NO", -1, -1, kHold},
    TalkLine{"sGardenRidaTalk_TGS_NO1", -1, -1, kHold},
    TalkLine{"sGardenRidaTalk_TGS_NO2", -1, -1, kHold},
    TalkLine{"sGardenRidaTalk_TGS_YES", -1, -1, kHold},
    TalkLine{"sGardenRidaTalk_TGS_YES1", -1, -1, kHold},
    TalkLine{"sGardenRidaTalk_TextGardenRida1_", 0, 3, kHold},
    TalkLine{"sGardenRidaTalk_TextGardenRida2_", 0, 4, kHold},
    TalkLine{"sGardenRidaTalk_TextGardenRidaTired2_", 0, 2, kHold},
    // The storm scenes number one series; there is no page 3.
    TalkLine{"sGardenRidaTalk_TextGardenRida3_", 0, 2, kHold},
    TalkLine{"sGardenRidaTalk_TextGardenRida3_", 4, 12, kHold},
    TalkLine{"sGardenRidaTalk_GameOver_", 0, 4, kHold},
    TalkLine{"sGardenRidaTalk_GameOver1_", 0, 1, kHold},
    TalkLine{"sGardenRidaTalk_GameOver2_", 0, 1, kHold},
};

// The far host's first line opens the scene; its mouth keeps moving through the scene's first
// frames before it may stop.
constexpr int kFarFirstLineFrames = 10;
constexpr std::array kGardenRidaFar{
    TalkLine{"sGardenRidaTalk_GameOver3_", 0, 0, {TalkEnd::HoldAfterScene, kFarFirstLineFrames}},
    TalkLine{"sGardenRidaTalk_GameOver3_", 1, 3, kHold},
};

// Pages 3 and 4 of the gardener's scene show another picture, so they have no talk sprite.
constexpr std::array kGardenerMad{
    TalkLine{"sGardenRidaTalk_TextGardenerMad_", 0, 2, kHold},
    TalkLine{"sGardenRidaTalk_TextGardenerMad_", 5, 5, kHold},
};

constexpr std::array kDazoroTalk{
    TalkLine{"sDazoroTalk_TextCabinDazoro_", 0, 8, kHold},
};

struct TalkerTable {
  const char* talker;
  std::span<const TalkLine> lines;
};
constexpr std::array kTalkers{
    TalkerTable{"oZizTalk", kZizTalk},
    TalkerTable{"oBoxersTalk", kBoxersTalk},
    TalkerTable{"oBoxersTalkRing", kBoxersTalkRing},
    TalkerTable{"oGardenRida", kGardenRida},
    TalkerTable{"oGardenRidaFar", kGardenRidaFar},
    TalkerTable{"oGardenerMad", kGardenerMad},
    TalkerTable{"oDazoroTalk", kDazoroTalk},
};

using RuleMap = std::map<std::string, TalkRule, std::less<>>;

// The tables spelled out by sprite name, built once.
const std::map<std::string, RuleMap, std::less<>>& rules() {
  static const auto built = [] {
    std::map<std::string, RuleMap, std::less<>> out;
    for (const TalkerTable& t : kTalkers) {
      RuleMap& m = out[t.talker];
      for (const TalkLine& l : t.lines) {
        if (l.first < 0) {
          m.emplace(l.prefix, l.rule);
          continue;
        }
        for (int n = l.first; n <= l.last; ++n)
          m.emplace(std::string(l.prefix) + std::to_string(n), l.rule);
      }
    }
    return out;
  }();
  return built;
}

// Ziz's close-up: the scenes and the story room it leads to.
constexpr std::string_view kRoomFirst = "qmrZiz";
constexpr std::string_view kRoomSecond = "qmrZiz1";
constexpr const char* kStoryRoom = "ctsZizStory";
constexpr int kOpenFrames = 200;
constexpr double kFirstSceneDepth = -9999999;
constexpr double kSecondSceneDepth = -999999;

constexpr double kBackdropFrameStep = 0.06;  // frames of the hand-death backdrop per frame
constexpr double kBackdropLastFrame = 44;
constexpr double kBackdropAlphaStep = 0.003;
constexpr double kBackdropAlphaMax = 0.55;
constexpr double kBackdropFadeOutStep = 0.01;
constexpr double kWhiteStep = 0.1;  // white after 10 frames

std::string_view here() {
  return rt::room_get_name(rt::room());
}

// The scenes are objects of the dialogue that may not be built; a missing one is logged.
void create_scene(const char* name, double depth) {
  const rt::ObjectType* type = rt::object_find(name);
  if (!type) {
    rt::log(std::string("oZizTalk: no ") + name + " to open");
    return;
  }
  rt::instance_create_depth(0, 0, depth, *type);
}

}  // namespace

const TalkRule* TalkRuleFor(std::string_view talker, std::string_view sprite) {
  const auto t = rules().find(talker);
  if (t == rules().end()) return nullptr;
  const auto r = t->second.find(sprite);
  return r == t->second.end() ? nullptr : &r->second;
}

std::vector<std::string> TalkSpriteNames(std::string_view talker) {
  std::vector<std::string> out;
  if (const auto t = rules().find(talker); t != rules().end())
    for (const auto& [name, rule] : t->second) out.push_back(name);
  return out;
}

std::vector<std::string> TalkersWithRules() {
  std::vector<std::string> out;
  for (const TalkerTable& t : kTalkers) out.emplace_back(t.talker);
  return out;
}

bool TalkerAnimationEnd(rt::Instance& talker, int scene_age_frames) {
  if (!talker.sprite_index.valid()) return false;
  const TalkRule* r = TalkRuleFor(talker.object_name(), rt::sprite_get_name(talker.sprite_index));
  if (!r) return false;
  switch (r->end) {
    case TalkEnd::Loop:
      return false;
    case TalkEnd::HoldAfterScene:
      if (scene_age_frames < r->frame) return false;
      [[fallthrough]];
    case TalkEnd::Hold:
      // Set again at every loop's end, so it holds even while a scene keeps the speed at 1.
      talker.image_index = std::max(0, talker.image_number() - 1);
      return true;
    case TalkEnd::LoopFrom:
      talker.image_index = r->frame;
      return true;
  }
  return false;
}

void TalkerSetPage(rt::Instance* talker, rt::Sprite talk_sprite) {
  if (!talker || !talk_sprite.valid() || !rt::sprite_get_def(talk_sprite)) return;
  talker->image_index = 0;
  talker->sprite_index = talk_sprite;
}

// --- oZizTalk ------------------------------------------------------------------------------------

void oZizTalk::on_create() {
  alarm[1] = kOpenFrames;
}

void oZizTalk::on_alarm(int n) {
  switch (n) {
    case 1:
      if (here() == kRoomFirst)
        create_scene("oTextZiz", kFirstSceneDepth);
      else if (here() == kRoomSecond)
        create_scene("oTextZiz2", kFirstSceneDepth);
      break;
    case 0:
      if (here() == kRoomFirst) create_scene("oTextZiz1", kSecondSceneDepth);
      break;
    case 2: {
      const rt::Room story = rt::room_get_index(kStoryRoom);
      if (!story.valid()) {
        rt::log(std::string("oZizTalk: no room ") + kStoryRoom + "; staying");
        break;
      }
      rt::room_goto(story);
      break;
    }
    default:
      break;
  }
}

void oZizTalk::on_animation_end() {
  TalkerAnimationEnd(*this);
}

void oZizTalk::on_draw() {
  // In the second room the scene plays over black; in the first the hand's death shows through.
  if (here() == kRoomSecond) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(a);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  } else {
    rt::draw_sprite_ext(sHandDeath, i, 0, 0, 1, 1, 0, rt::c_white, a);
  }
  draw_self();
  if (fade) {
    i = std::min(i + kBackdropFrameStep, kBackdropLastFrame);
    a = std::min(a + kBackdropAlphaStep, kBackdropAlphaMax);
  }
  if (fadeout) a = std::max(a - kBackdropFadeOutStep, 0.0);
}

void oZizTalk::on_draw_gui() {
  if (!fadeWhite) return;
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(aa);
  rt::draw_rectangle(0, 0, rt::kScreenWidth, rt::kScreenHeight, false);
  rt::draw_set_alpha(1);
  aa += kWhiteStep;
}

void oZizTalk::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["aa"] = aa;
  out["i"] = i;
  out["fade"] = fade;
  out["fadeout"] = fadeout;
  out["fadeWhite"] = fadeWhite;
}

// --- The Boxers ----------------------------------------------------------------------------------

void oBoxersTalk::on_animation_end() {
  TalkerAnimationEnd(*this);
}

void oBoxersTalk::dump_fields(nlohmann::json& out) const {
  out["tries"] = tries;
}

void oBoxersTalkRing::on_animation_end() {
  TalkerAnimationEnd(*this);
}

// --- Dazoro ----------------------------------------------------------------------------------------

void oDazoroTalk::on_create() {
  if (!sprite_index.valid()) sprite_index = sDazoroTalk_TextCabinDazoro_0;
}

void oDazoroTalk::on_animation_end() {
  TalkerAnimationEnd(*this);
}

RT_DEFINE_OBJECT(oZizTalk)
RT_DEFINE_OBJECT(oBoxersTalk)
RT_DEFINE_OBJECT(oBoxersTalkRing)
RT_DEFINE_OBJECT(oDazoroTalk)
