// LeaveQuest: the pause menu's quit in a quest room. It ends the running quest game as lost, with
// its TOO BAD banner back to the garden and no reward; once the game has a result it does nothing.
#pragma once

/// Called by the pause menu's quit while oSettings.quest is 1, after the menu has woken the room.
void LeaveQuest();

/// How a quest game ends itself as lost when its player quits (the hoops and hide-and-seek clocks,
/// the rock-paper-scissors rounds); the game registers it for its room.
void RegisterQuestLeave(const char* room, void (*leave)());

/// Ends a quest room's visit at once as lost, for a quit that comes before the game has started:
/// TOO BAD towards lvGardenDay1 and a lost hand-out.
void LoseQuestVisit(int quest);
