/*
 * Turns the game clock into day or night and elapsed time, and sends every message through one
 * counter, so a caller can compare counts to learn whether anything was said.
 */
#include "adventure/AdventureScreenServices.h"

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "mapobjects/MapObject.h"

u32 AdventureScreenServices::IsDayTime() const {
  u32 hour = GetGameHour();
  // Both ends are inclusive: 21:59 is still day, 22:00 is night.
  return hour >= 6 && hour <= 21 ? 1 : 0;
}

u32 AdventureScreenServices::GetHoursSince(u32 time) const { return GetMinutesSince(time) / 60; }

u32 AdventureScreenServices::GetMinutesSince(u32 time) const {
  // The subtraction is unsigned and would wrap to a huge value for a later time.
  return time <= gameTime ? gameTime - time : 0;
}

void AdventureScreenServices::ShowMessage(const char* text, ColourValue colour) {
  // Null text empties the bar but still counts as a message.
  message.Assign(text ? text : "");
  messageColour = colour;
  ++messagesShown;
}

void AdventureScreenServices::ShowMessageDefault(const char* text) { ShowMessage(text, defaultMessageColour); }

void AdventureScreenServices::ShowNothingDone(const MapObject* object, u32 messagesBefore) {
  if (!object || messagesShown != messagesBefore) return;
  const char* text = object->NothingDoneText();
  if (text) ShowMessageDefault(text);
}

AdventureScreenServices* AdventureServicesOf(GameCore* game) {
  return game ? AdventureServicesOf(game->adventureScreen) : nullptr;
}
