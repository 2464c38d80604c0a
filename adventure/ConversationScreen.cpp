#include "adventure/ConversationScreen.h"

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"

namespace {

// The coin sign of the game's font, written "\g" in scripts.
const char kCoinSign = 9;

}  // namespace

void ConversationScreen::Init(GameCore* owner) { game = owner; }

void ConversationScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  partner = nullptr;
  subject = nullptr;
  talkImage = nullptr;
  pageText.Clear();
  for (String& answer : answers) answer.Clear();
  answerCount = 0;
  chosenAnswer.Clear();
  continues = 0;
  started = 0;
  openRequest = 0;
}

void ConversationScreen::StartConversation(MapArea* partnerArea, const char* partnerName, Image* image,
                                           u8 colourVariant, u32 openingAction) {
  partner = partnerArea;
  subject = nullptr;
  partnerTitle.Assign(partnerName ? partnerName : "");
  // The picture comes from the partner's kind when the page is drawn.
  (void)image;
  talkImage = nullptr;
  colour = colourVariant;
  action = openingAction;
  pageText.Clear();
  for (String& answer : answers) answer.Clear();
  answerCount = 0;
  chosenAnswer.Clear();
  continues = 0;
  started = 1;
}

void ConversationScreen::StartMonsterTalk(MonsterInstance* monster) {
  pageText.Clear();
  for (String& answer : answers) answer.Clear();
  answerCount = 0;
  chosenAnswer.Clear();
  action = kMonsterTalkAction;
  subject = monster;
  // Nothing opens until the death script has written something.
  openRequest = 0;
  partner = nullptr;
  partnerTitle.Clear();
  talkImage = nullptr;
  talkX = talkY = 0;
  colour = 0;
  if (!monster) return;
  AdventureScreen* adventure = game ? game->adventureScreen : nullptr;
  Map* map = adventure ? adventure->currentMap : nullptr;
  partner = map && monster->link ? map->FindArea(monster->link) : nullptr;
  MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (kind) kind->GetMonsterName(monster, partnerTitle);
  else if ((monster->flags & MonsterInstance::kOwnName) && monster->name) partnerTitle.Assign(monster->name);
  partnerTitle.Append(" (dying...)");
  colour = monster->colour;
  // The picture is the kind's talk picture (MonsterKind::GetTalkImage),
  // taken from the subject's kind when the page is drawn, as for every
  // partner; its place is kept now.
  if (kind) {
    talkX = kind->talkX;
    talkY = kind->talkY;
  }
  // The monster stays in its map's list while the talk is open; the
  // conversation itself removes it (Map::RemoveMonster) when it closes.
}

void ConversationScreen::AppendText(const char* text) {
  if (!text) return;
  for (const char* c = text; *c; ++c) {
    if (c[0] == '\\' && c[1] == 'g') {
      pageText.AppendChar(kCoinSign);
      ++c;
    } else {
      pageText.AppendChar(*c);
    }
  }
}

void ConversationScreen::AddAnswer(const char* text) {
  if (answerCount >= kMaxAnswers) return;
  answers[answerCount++].Assign(text ? text : "");
}

void ConversationScreen::ContinueConversation(i32 n) {
  if (partner) partner->value = (i16)n;
  continues = 1;
}

void ConversationScreen::EndConversation(i32 n) {
  if (partner) partner->value = (i16)n;
  continues = 0;
}
