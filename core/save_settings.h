// settings.txt: Base64 of one JSON object of 180 members holding the settings, the collection,
// the act reached and the playtime. Written whole and atomically; every member is optional on
// load and is type-checked and kept in range, since the file is the player's to edit. The whole
// collection lives here, so a damaged file is never simply replaced: it is read member by member
// for what it still holds, and kept aside.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

class oSettings;

inline constexpr const char* kSettingsFile = "settings.txt";
inline constexpr int kSettingsMembers = 180;
/// The version text every settings save writes under "chapter".
inline constexpr const char* kSettingsVersion = "1.8.3";

/// The 180 members in writing order.
nlohmann::ordered_json SettingsToJson(const oSettings& s);
/// Applies a decoded settings object to the controller, member by member.
void LoadSettings_oSettings(oSettings& s, const nlohmann::json& obj);
/// Writes settings.txt from the controller and global.gamma; false when the write failed or
/// there is no controller. Before the controller has loaded its files the save is held until it
/// has (core/save_startup.h).
bool SaveSettings();
/// What a damaged settings.txt (`raw`, the file's text) still holds: every member found whole in
/// what decodes of it, read one by one, so a flipped bit costs only the member it falls in. The
/// members come back as they stand (LoadSettings_oSettings checks them as for any file).
nlohmann::json SettingsSalvage(std::string_view raw);
/// Reads settings.txt into the controller. A file that does not decode is moved aside as
/// settings.txt.damaged before anything can be saved over it, and what can still be read of it
/// is loaded (SettingsSalvage); one warning and a notice say so. A missing file changes nothing.
void LoadSettings();
