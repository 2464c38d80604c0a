#pragma once
#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "core/GameCore.h"
#include "core/ScreenId.h"

// A screen by its class, for the code that knows it: none when the slot is
// empty. The adventure and conversation screens find each other here, so
// neither reaches into the other screens' folder.
template <class T>
T* ScreenIn(const GameCore& game, u32 id) {
  return static_cast<T*>(game.ScreenFor(id));
}
inline AdventureScreen* AdventureScreenOf(const GameCore& game) {
  return ScreenIn<AdventureScreen>(game, kScreenAdventure);
}
inline ConversationScreen* ConversationScreenOf(const GameCore& game) {
  return ScreenIn<ConversationScreen>(game, kScreenConversation);
}
