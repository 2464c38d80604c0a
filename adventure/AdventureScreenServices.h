#pragma once
#include <type_traits>

#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"

class GameCore;
class Map;
class MapObject;

// What the map objects and the map-object registry use of the adventure
// screen: its game clock, its current map, its active party member and its
// message bar. The adventure screen derives from this class, so these are
// its own fields and operations.
class AdventureScreenServices : public PlaceholderScreen {
 public:
  static constexpr u32 kMinutesPerDay = 1440;

  // Game time: minutes since midnight before day 1.
  u32 GetGameTime() const { return gameTime; }
  u32 GetGameDay() const { return gameTime / kMinutesPerDay + 1; }
  u32 GetGameHour() const { return (gameTime % kMinutesPerDay) / 60; }
  u32 GetGameMinute() const { return gameTime % 60; }
  const char* GetAmPmText() const { return GetGameHour() < 12 ? "am" : "pm"; }
  u32 IsDayTime() const;
  u32 IsNight() const { return IsDayTime() ? 0 : 1; }
  // Whole hours and minutes from time to now; 0 for a time ahead of now.
  u32 GetHoursSince(u32 time) const;
  u32 GetMinutesSince(u32 time) const;

  // Puts the text in the message bar. Every message counts, so that the
  // interaction code can tell whether a handler said something.
  void ShowMessage(const char* text, ColourValue colour);
  void ShowMessageDefault(const char* text);
  // After a use that returned nothing: the object's "Nothing found." or
  // "Nothing happens.", but only when no message was shown since the count
  // messagesBefore, so that the handler's own words stay in the bar.
  void ShowNothingDone(const MapObject* object, u32 messagesBefore);

  u32 gameTime = 0;
  Map* currentMap = nullptr;
  i32 activeCharacter = -1;
  // The message bar: its text, colour and the number of messages shown.
  String message;
  ColourValue messageColour = 0;
  u32 messagesShown = 0;
  ColourValue defaultMessageColour = 0;
};

// The game's adventure screen as these services, or null while the game's
// adventure screen does not provide them.
template <class S>
AdventureScreenServices* AdventureServicesOf(S* screen) {
  if constexpr (std::is_base_of_v<AdventureScreenServices, S>) {
    return screen;
  } else {
    return nullptr;
  }
}
AdventureScreenServices* AdventureServicesOf(GameCore* game);
