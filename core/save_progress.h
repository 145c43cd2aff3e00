// save.txt: the story progress as one JSON object of 40 members on one line. Each save keeps the
// previous good save.txt as save_bu.txt, which the loader falls back to when save.txt is damaged.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class oSettings;

inline constexpr const char* kProgressFile = "save.txt";
inline constexpr const char* kProgressBackupFile = "save_bu.txt";
inline constexpr int kProgressMembers = 40;

/// The 40 member names a complete progress file holds.
const std::array<std::string, kProgressMembers>& ProgressKeys();
/// True when the value is an object holding every one of the 40 keys with a non-null value.
bool ProgressComplete(const nlohmann::json& value);
/// Why a decoded save.txt cannot be played from ("" when it can): not a complete object of the
/// 40 members, or a deathRoom that is not a room the game writes as a checkpoint.
std::string ProgressProblem(const nlohmann::json& value);
/// The 40 members in writing order; deathRoom as the checkpoint's name as it is stored.
nlohmann::ordered_json ProgressToJson(const oSettings& s);
/// Copies the members into the controller; a missing member or one of the wrong type gives the
/// field its new-game value, so a backup never mixes in stale progress. A deathRoom that is no
/// checkpoint of the game resumes a new game instead (one warning). A member put back in its
/// range (or the name, cut as the name screen cuts it) is named in one log line for `source`.
void Load_oSettings(oSettings& s, const nlohmann::json& obj, std::string_view source = "save data");
/// Copies only the members the object holds (a partial progress object) into the controller.
void ApplyProgressMembers(oSettings& s, const nlohmann::json& obj);
/// The first text line of a save-area file ("" when it is missing).
std::string LoadSaveFile(const std::string& name);
/// Writes save.txt (keeping the old one as save_bu.txt when it was good; a damaged one is moved
/// aside as save.txt.damaged instead), then the settings. False when the progress write failed or
/// there is no controller. Before the controller has loaded its files
/// the save is held until it has (core/save_startup.h).
bool SaveGame();
/// Fills the progress fields from save.txt, else from save_bu.txt, else a new game at PCINTRO. A
/// save.txt that is there but damaged is moved aside as save.txt.damaged (one warning, a notice);
/// a missing one still leaves the backup to play from.
void LoadGame();
