// The trigger zones' table: per room and zone number, the guards that must hold and what the zone
// then does. Rows are plain data; the actions are small functions built from the common patterns.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

class oColButton;

inline constexpr int kAnyZone = -1000;
/// The room of a row tested in every room (the PC's close rule).
inline constexpr std::string_view kEveryRoom = "*";

/// Who must stand on the zone's own shape.
enum class WalkIn { None, Hand, Rida, Actor };

/// A placed question-mark marker read instead of the zone's own shape: its role in the room (for
/// the reader and the log) and its place among the room's markers in the room's layout.
struct ZoneMarker {
  std::string_view role;
  int index = -1;  // -1: the row reads no marker
};

/// The guards of a row; all that are set must hold in the frame.
struct ZoneGuards {
  WalkIn walkIn = WalkIn::None;
  std::string_view actor = {};  // WalkIn::Actor: the class that must stand on the zone
  ZoneMarker marker = {};       // the marker's meet (the zone's shape is then not consulted)
  bool handExists = false;      // a Hand is in the room
  bool free = false;            // the Hand not idle
  bool interact = false;        // "interact" pressed this frame, asked of the input layer
  bool noFade = false;          // no fade on its way
  bool noDialogue = false;      // no member of the dialogue family open
  bool cursorClick = false;     // a cursor on the zone and the snapshot's click this frame
  bool cursorAction = false;    // the zone's double tap acted this frame
  /// A condition written out (a field of an actor, a flag of the controller ...).
  std::function<bool(const oColButton&)> when = nullptr;
};

/// When the zone removes itself: never, after every action, or only after its main action.
enum class ZoneOnce { No, Yes, OnActing };

using ZoneAction = std::function<void(oColButton&)>;

struct ZoneRow {
  std::string_view room;    // kEveryRoom: every room
  int button = kAnyZone;    // the zone's number, or kAnyZone
  int except = kAnyZone;    // with button kAnyZone: every number but this one ("any other")
  int zoneType = kAnyZone;  // the zone's second number (the labyrinth's holes and exit)
  ZoneGuards when = {};
  /// Runs when `when` holds.
  ZoneAction act = nullptr;
  /// The row's main action, when it has one behind further guards ("then, with interact ...").
  ZoneGuards then = {};
  ZoneAction main = nullptr;
  /// Runs every frame `when` does not hold (clearing the question prompt off the zone).
  ZoneAction otherwise = nullptr;
  ZoneOnce once = ZoneOnce::No;
};

/// Each area's rows, in their own files; the table tries them in this order after the desktop,
/// garden and well rows.
std::vector<ZoneRow> LakeAndWoodsZoneRows();
std::vector<ZoneRow> LabyrinthAndTownZoneRows();

/// The rows, in the order they are tried.
const std::vector<ZoneRow>& ZoneTable();
/// Runs the rows of the current room for one zone, from the game's table or from the given rows.
void RunZoneRows(oColButton& zone);
void RunZoneRows(oColButton& zone, const std::vector<ZoneRow>& rows);
