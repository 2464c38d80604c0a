// The game clock: minutes that pass only when the party acts, and the
// work of each full hour.
#include "adventure/AdventureScreen.h"

u32 AdventureScreen::IsDayTime() const {
  u32 hour = GetGameHour();
  return hour >= 6 && hour <= 21 ? 1 : 0;
}

u32 AdventureScreen::GetHoursSince(u32 time) const { return GetMinutesSince(time) / 60; }

u32 AdventureScreen::GetMinutesSince(u32 time) const { return time <= gameTime ? gameTime - time : 0; }

void AdventureScreen::AddGameMinute() { ++gameTime; }
void AdventureScreen::AddGameHours(u32 hours) { gameTime += 60 * hours; }
void AdventureScreen::AdvanceTime(u32 forced) {}
