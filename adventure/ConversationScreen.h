#pragma once
#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"

class Image;
class MapArea;
class MonsterInstance;

// The conversation screen: what scripts, persons and dying monsters say.
// This class holds the conversation's state and the calls scripts and
// monsters make to fill it; its page, keys and drawing come with the
// conversation itself, and until then it takes no keys.
class ConversationScreen : public PlaceholderScreen {
 public:
  static constexpr int kMaxAnswers = 2;
  // The action of a conversation opened by a dying monster.
  static constexpr u32 kMonsterTalkAction = 16;

  void Init(GameCore* owner);
  // Forgets the conversation: a prepared dying talk that stayed empty.
  void Leave(u32 nextId) override;

  // A conversation a script opened with the area as its partner.
  void StartConversation(MapArea* partner, const char* partnerName, Image* talkImage, u8 colourVariant,
                         u32 action);
  // A dying monster's last words, prepared before its death script runs.
  void StartMonsterTalk(MonsterInstance* monster);
  // Appends to the page; "\g" becomes the coin sign. Null is ignored.
  void AppendText(const char* text);
  void AddAnswer(const char* text);
  const char* GetAnswer() const { return chosenAnswer.CStr(); }
  void ContinueConversation(i32 n);
  void EndConversation(i32 n);
  // Whether a script started a conversation since it was last opened.
  u32 IsStarted() const { return started; }

  MapArea* partner = nullptr;
  String partnerTitle;
  u8 colour = 0;
  u32 action = 0;
  MonsterInstance* subject = nullptr;  // the dying monster, none otherwise
  Image* talkImage = nullptr;          // not owned
  i32 talkX = 0, talkY = 0;
  String pageText;
  String answers[kMaxAnswers];
  i32 answerCount = 0;
  String chosenAnswer;
  u32 continues = 0;  // the conversation stays open after this page
  u32 started = 0;
  u32 openRequest = 0;  // the adventure screen opens the screen when set
};
