// The controller's handling of the platform's asynchronous answers (social and system events)
// and of the program's end.
#pragma once

#include <nlohmann/json.hpp>

class oSettings;

/// A social answer: Google Play's sign-in and unlock answers, Game Center's cloud data and
/// achievement reports.
void PlatformSocialAnswer(oSettings& s, const nlohmann::json& data);
/// A system answer: activity updates, gamepads discovered, game intents.
void PlatformSystemAnswer(const nlohmann::json& data);
/// The program's end: the desktop store is shut down unless a soft restart happened.
void PlatformGameEnd();
/// True when a cloud progress text holds exactly the progress file's keys with usable values.
bool CloudProgressAcceptable(const nlohmann::json& obj);
/// True when a cloud settings object holds only settings-file keys with usable values.
bool CloudSettingsAcceptable(const nlohmann::json& obj);
