// settings.txt: Base64 of one JSON object of 180 members holding the settings, the collection,
// the act reached and the playtime. Written whole and atomically; every member is optional on
// load and is type-checked and kept in range, since the file is the player's to edit.
#pragma once

#include <nlohmann/json.hpp>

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
/// Reads settings.txt into the controller when it exists and decodes; else changes nothing.
void LoadSettings();
