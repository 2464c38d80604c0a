#pragma once
#include "platform/Types.h"

class Image;
class MapArea;
class MonsterInstance;

// What the scripts and the dying monsters ask of the conversation screen:
// a talk prepared, its words and answers, and whether it opens. The
// conversation screen implements it; nothing is shown until the adventure
// screen opens it.
class ConversationServices {
 public:
  virtual ~ConversationServices() = default;
  // A conversation a script opened with the area as its partner.
  virtual void StartConversation(MapArea* partner, const char* partnerName, Image* talkImage, u8 colourVariant,
                                 u32 action) = 0;
  // A dying monster's last words, prepared before its death script runs.
  virtual void StartMonsterTalk(MonsterInstance* monster) = 0;
  // Appends to the pending words; "\g" becomes the coin sign. Null is ignored.
  virtual void AppendText(const char* text) = 0;
  virtual void AddAnswer(const char* text) = 0;
  // The answer the player chose last.
  virtual const char* GetAnswer() const = 0;
  virtual void ContinueConversation(i32 n) = 0;
  virtual void EndConversation(i32 n) = 0;
  // Whether the prepared talk holds words to show.
  virtual u32 HasPendingText() const = 0;
  // The dying monster's talk opens when the adventure screen looks next,
  // and the monster goes when it closes.
  virtual void OpenMonsterTalk() = 0;
  // The prepared talk thrown away: the screen is reset as a close leaves it.
  virtual void DropTalk() = 0;
};
