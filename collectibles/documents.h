// The clue documents lying in the rooms: Ziz's hidden page, handwritten page and two photos, the
// Boxers' page, the numbered pages oCPage and the small page oPageSmall. Standing at one and
// pressing interact opens it over the dimmed game with the Hand frozen; interact closes it again
// and, the first time, grants its clue. oClueDocument holds what they share.
#pragma once

#include <functional>
#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oClueDocument : public rt::Instance {
  RT_OBJECT(oClueDocument, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE" lying in the room, "SHOW" open
  bool accept = true;
  rt::Sprite sprite{};  // the picture shown open, chosen by language at creation
  std::string text;
  int i = 0;  // frame of the close button
  /// The placed question mark that opens the document; the nearest one when the room sets none.
  rt::Handle marker = rt::noone;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// The picture and its Russian variant (none: the same picture in every language).
  virtual rt::Sprite Picture() const { return rt::Sprite{}; }
  virtual rt::Sprite PictureRU() const { return rt::Sprite{}; }
  virtual int Clue() const { return -1; }
  /// The Hand stands where the document opens.
  virtual bool OpenTest();
  /// Drawn in the room over the camera's view (true) or over the screen.
  virtual bool InRoom() const { return false; }
  virtual double DepthOpen() const { return depth; }
  virtual double DepthClosed() const { return depth; }
  /// The close sound before the clue, so a first reading's toast silences it.
  virtual bool CloseBeforeGrant() const { return false; }
  virtual bool AtTop() const { return false; }
  virtual void OnOpen() {}
  virtual void OnClose() {}
  /// The text on the picture, at the picture's top left.
  virtual void DrawText(double /*px*/, double /*py*/) const {}
  /// What the closed document shows in the room.
  virtual void DrawClosed() { draw_self(); }
  void DrawOverlay(double ox, double oy, double w, double h);

  double slide_ = 1;  // the close button's slide, 0..1; 1 when it does not slide
  bool slides_ = false;

 private:
  void Opened();
  bool wasShown_ = false;
};

class oZizHiddenPage : public oClueDocument {
  RT_OBJECT(oZizHiddenPage, oClueDocument)

 public:
  void on_create() override;

 protected:
  rt::Sprite Picture() const override;
  rt::Sprite PictureRU() const override;
};

class oZizPage : public oClueDocument {
  RT_OBJECT(oZizPage, oClueDocument)

 public:
  void on_create() override;

 protected:
  rt::Sprite Picture() const override;
  int Clue() const override { return 12; }
  void DrawText(double px, double py) const override;
};

class oZizPhoto : public oClueDocument {
  RT_OBJECT(oZizPhoto, oClueDocument)

 public:
  bool firstTime = true;

 protected:
  rt::Sprite Picture() const override;
  rt::Sprite PictureRU() const override;
  int Clue() const override { return 13; }
  bool InRoom() const override { return true; }
  double DepthOpen() const override { return -900; }
  double DepthClosed() const override { return 10; }
  bool CloseBeforeGrant() const override { return true; }
  void OnClose() override;
  void DrawClosed() override {}
};

class oZizPhoto1 : public oClueDocument {
  RT_OBJECT(oZizPhoto1, oClueDocument)

 protected:
  rt::Sprite Picture() const override;
  rt::Sprite PictureRU() const override;
  bool InRoom() const override { return true; }
  double DepthOpen() const override { return -900; }
  double DepthClosed() const override { return 10; }
  void DrawClosed() override {}
};

class oBoxersPage : public oClueDocument {
  RT_OBJECT(oBoxersPage, oClueDocument)

 public:
  void on_create() override;

 protected:
  rt::Sprite Picture() const override;
  rt::Sprite PictureRU() const override;
  int Clue() const override { return 6; }
  bool InRoom() const override { return true; }
  bool AtTop() const override { return true; }
  double DepthOpen() const override { return -9500; }
  double DepthClosed() const override { return 950; }
  void DrawText(double px, double py) const override;
};

class oCPage : public oClueDocument {
  RT_OBJECT(oCPage, oClueDocument)

 public:
  int page = 0;  // 13 to 16
  bool depthCheck = true;

  void on_create() override;
  void on_step() override;

 protected:
  rt::Sprite Picture() const override;
  int Clue() const override;
  bool OpenTest() override;
  void OnOpen() override;
  void OnClose() override;
  void DrawText(double px, double py) const override;
};

class oPageSmall : public oClueDocument {
  RT_OBJECT(oPageSmall, oClueDocument)

 public:
  bool show = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;

 private:
  bool handWasIdle_ = false;
};

