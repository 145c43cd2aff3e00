// Short notices other screens put up and forget: the toast family, one line over the screen that
// fades in, holds and fades out and removes itself, and two cards of their own: the autosave
// notice that moves on to the next room, and the coming-soon card.
//
// A creator makes a toast anywhere (it draws at its own place on the screen) and never hears back;
// the one field it may set is `text` of oWarningCantEditKey, right after creating it. A creator
// that wants one toast at a time removes the old one first, or makes none while one exists.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"

/// What tells one toast from another.
struct ToastRow {
  enum class Course {
    Rise,        // 0.02 a frame up from 0 during the hold, then from 1 down
    StepUp,      // 0 for 2 frames, then 0.6 to the end of the hold and down from there
    Steady,      // 0.6 during the hold, then from 1 down
  };
  const char* line;  // a translation key when `key`, else shown as it stands
  bool key;
  double x, y;  // centre of the text, top of its first line
  int holdFrames;
  Course course;
  bool stopSound;          // aStop on creation, unless it is already playing
  int goneAfterHoldFrames;  // removed on this frame of the fade; -1: once it falls below 0
};

class oNoticeToast : public rt::Instance {
  RT_OBJECT(oNoticeToast, rt::Instance)

 public:
  double a = 0;        // opacity; drawn capped to 0..1
  bool start = true;   // in the hold
  std::string text;    // the line drawn, when the row gives none of its own

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  virtual const ToastRow& Row() const;
  /// The line as it shows now (a key is looked up every frame, so a language change shows).
  std::string Line() const;

 protected:
  /// A member's own reason to go at once, checked every frame, in the hold too.
  virtual bool GoesNow() const { return false; }

 private:
  int fadeFrames_ = 0;
};

class oWarningCantEditKey : public oNoticeToast {
  RT_OBJECT(oWarningCantEditKey, oNoticeToast)

 public:
  void on_create() override;
  const ToastRow& Row() const override;

 protected:
  bool GoesNow() const override;
};

class oWarningCantUseKey : public oNoticeToast {
  RT_OBJECT(oWarningCantUseKey, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningCursorSpeed : public oNoticeToast {
  RT_OBJECT(oWarningCursorSpeed, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningExit : public oNoticeToast {
  RT_OBJECT(oWarningExit, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningHeadphones : public oNoticeToast {
  RT_OBJECT(oWarningHeadphones, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningMouse : public oNoticeToast {
  RT_OBJECT(oWarningMouse, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningNightmareDraw : public oNoticeToast {
  RT_OBJECT(oWarningNightmareDraw, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningQuest : public oNoticeToast {
  RT_OBJECT(oWarningQuest, oNoticeToast)

 public:
  const ToastRow& Row() const override;
};

class oWarningUnderwaterSurvive : public oNoticeToast {
  RT_OBJECT(oWarningUnderwaterSurvive, oNoticeToast)

 public:
  const ToastRow& Row() const override;

 protected:
  bool GoesNow() const override;
};

/// The notice that a save file was found damaged and kept aside. It lives across room changes
/// (the file is found while the logos play or on the way into a continued game), so the player
/// sees it whatever room comes next; a second file's notice while it shows joins its lines.
class oWarningFileDamaged : public oNoticeToast {
  RT_OBJECT(oWarningFileDamaged, oNoticeToast)

 public:
  std::vector<std::string> keys;  // one translation key a damaged file

  /// Sets `text` from the keys, one line each, in the current language.
  void Compose();
  void on_create() override;
  void on_step() override;
  const ToastRow& Row() const override;
};

/// Shows the damaged-file notice with the line of translation key `key` (see oWarningFileDamaged).
void NoticeFileDamaged(const char* key);

/// The autosave notice, placed in a room: its explanation in the room, then after 200 frames a
/// fade on to the room that follows in the room order.
class oAutoSave : public rt::Instance {
  RT_OBJECT(oAutoSave, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

/// The coming-soon card, placed in a room: its picture by language, nothing more.
class oComingSoon : public rt::Instance {
  RT_OBJECT(oComingSoon, rt::Instance)

 public:
  void on_create() override;
};
