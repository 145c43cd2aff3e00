// The act-1 PC: the walk to it (PCWALK), the desktop (PCINTRO) with its app, photo and shut-down
// icons, the three dialogs that open over it, the internet page and the restart after a shut-down.
// The game icon that escalates into the maze is oBunnyIcon (its own file).
#pragma once

#include <memory>
#include <string>

#include "runtime/object.h"
#include "runtime/richtext.h"

/// The walk to the PC: footsteps, a rumble at each step, then the desktop with the light on.
class oPCIntro : public rt::Instance {
  RT_OBJECT(oPCIntro, rt::Instance)

 public:
  int timer = 0;  // frames since the screen started

  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The desktop picture: frame 1 once the game icon turns evil, fading with it at the end.
class oPCIntroBG : public rt::Instance {
  RT_OBJECT(oPCIntroBG, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override;
};

/// An app icon: 0 paint, 1 internet, 2 heartbeat (its room's preset says which).
class oPCApps : public rt::Instance {
  RT_OBJECT(oPCApps, rt::Instance)

 public:
  int app = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The room the icon opens.
  const char* Room() const;
};

/// The photo icon: only while the game icon has not been clicked; opens the photo dialog.
class oPCPhoto : public rt::Instance {
  RT_OBJECT(oPCPhoto, rt::Instance)

 public:
  bool ready = false;    // shown and taking clicks (2 frames after creation)
  bool stung = false;    // the sting of the first click of this visit has played
  bool closing = false;  // playing its closing animation

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The game icon was clicked: the closing animation, then the icon goes.
  void Close();
};

/// The shut-down icon: opens the shut-down dialog while the controller allows it.
class oShutDown : public rt::Instance {
  RT_OBJECT(oShutDown, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

/// What the three PC dialogs share: the zoom in along the curve, the picture under the cursor,
/// the click that closes it and, for two of them, a typed line.
class oPCDialog : public rt::Instance {
  RT_OBJECT(oPCDialog, rt::Instance)

 public:
  double progress = 0;
  double scale = 0;
  std::string key;  // empty: a picture only

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// The text layout of the dialog for the current language.
  struct Layout {
    double boxWidth = 100, lineHeight = 12, originX = 0, originY = -32;
    bool left = false;
    bool ownFont = false;
  };
  virtual Layout TextLayout() const;
  /// Starts the typed line of the key.
  void StartText(const char* text_key);

  std::unique_ptr<rt::RichText> typist_;
};

class oPCWarning : public oPCDialog {
  RT_OBJECT(oPCWarning, oPCDialog)

 public:
  void on_create() override;
};

class oPCWarningPhoto : public oPCDialog {
  RT_OBJECT(oPCWarningPhoto, oPCDialog)

 public:
  void on_create() override;
};

class oPCWarningShut : public oPCDialog {
  RT_OBJECT(oPCWarningShut, oPCDialog)

 public:
  void on_create() override;

 protected:
  Layout TextLayout() const override;
};

/// The internet page: loading, then a page that never comes; a click goes back to the desktop.
class oPCInternet : public rt::Instance {
  RT_OBJECT(oPCInternet, rt::Instance)

 public:
  std::string key = "pcInternet";

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  std::unique_ptr<rt::RichText> typist_;
};

/// The PC coming back on after a shut-down: dark, then a flicker, then the desktop.
class oPCTurnOn : public rt::Instance {
  RT_OBJECT(oPCTurnOn, rt::Instance)

 public:
  bool flicker = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

namespace pc {
/// A warning dialog is open.
bool WarningOpen();
/// The photo dialog is open.
bool PhotoOpen();
/// The shut-down dialog is open.
bool ShutOpen();
}  // namespace pc
