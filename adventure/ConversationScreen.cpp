/*
 * Runs a talk as a loop between a script and the player. RunTalkScript empties the page state, and
 * the script refills it through AppendText, AddAnswer and Continue- or EndConversation. ShowPage
 * then cuts the words into pages, and OnKey turns pages, takes an answer, runs the script again or
 * closes. Enter starts the talk of a person or bartender itself, while StartConversation and
 * StartMonsterTalk prepare one beforehand, so they must come before the words are appended.
 */
#include "adventure/ConversationScreen.h"

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"
#include "platform/TextHelpers.h"

namespace {

// The coin sign of the game's font, written "\g" in scripts.
const char kCoinSign = 9;
// A person's area text: "[NN]" and the name.
const i32 kPartnerTagLength = 4;
const i32 kPictureX = 5, kPictureY = 2;
// The rule lies directly under a dying monster's picture (2 + 36 = 38) and above the text, which
// starts at 40.
const i32 kRuleY = 38, kRuleRight = 171;
const i32 kFrameBottom = 204;
const char kNothingToSay[] = "Nothing to say...";

}  // namespace

ConversationScreen::~ConversationScreen() { FreePortrait(); }

void ConversationScreen::Init(GameCore* owner) {
  game = owner;
  canvas = game ? game->canvas : nullptr;
  fonts = game ? game->fonts : nullptr;
  if (game) {
    white = game->colours[1].Value();
    black = game->colours[0].Value();
    textColour = game->colours[15].Value();
  }
  softKeyColour = NearestColourValue(canvas, 183, 123, 63);
  shadowColour = NearestColourValue(canvas, 63, 63, 63);
  ClearTalk();
}

// Leaves partnerTitle, action, colour and the portrait alone, so whoever starts a talk sets those
// itself. The pointers dropped here are not owned; the portrait is, and needs FreePortrait.
void ConversationScreen::ClearTalk() {
  partner = nullptr;
  subject = nullptr;
  subjectMap = nullptr;
  subjectCells = nullptr;
  removeSubject = 0;
  talkImage = nullptr;
  talkX = talkY = 0;
  pendingText.Clear();
  shownText.Clear();
  moreText = 0;
  for (String& answer : answers) answer.Clear();
  answerCount = 0;
  chosenAnswer.Clear();
  continues = 0;
  started = 0;
  openRequest = 0;
}

void ConversationScreen::FreePortrait() {
  if (!portrait) return;
  portrait->FreePixels();
  delete portrait;
  portrait = nullptr;
}

// Leaving does not take a dying monster off the map. Only Close does, and it has to run while
// subject is still set, before ClearTalk drops it here.
void ConversationScreen::Leave(u32 nextId) {
  FreePortrait();
  portraitNumber = 0;
  ClearTalk();
  Screen::Leave(nextId);
}

// "[07]Anna" gives the name "Anna" and portrait 7; "[62]Anna" keeps the name but falls back to
// portrait 38, since 62 is above 61.
void ConversationScreen::ReadPartnerText(const char* text, String& name, i32& number) {
  if (!text) {
    name.Assign("Bartender");
    number = kBartenderPortrait;
    return;
  }
  // A text shorter than its tag names nobody.
  name.Assign(StrLen(text) > kPartnerTagLength ? text + kPartnerTagLength : "");
  // An empty text has nothing behind its terminator to parse, so it counts as 0, which the range
  // check turns into the bartender's portrait.
  number = text[0] ? ParseInt16(text + 1) : 0;
  if (number < 1 || number > kPortraitCount) number = kBartenderPortrait;
}

void ConversationScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  // With either flag set the words are already waiting in pendingText, and clearing or running the
  // script here would lose them. Only ClearTalk resets the flags.
  if (!started && !openRequest) {
    // A person or the bartender: the screen runs the talk itself.
    ClearTalk();
    partner = (MapArea*)a2;
    ReadPartnerText(partner ? partner->text : nullptr, partnerTitle, portraitNumber);
    FreePortrait();
    portrait = game ? game->LoadPortrait(portraitNumber) : nullptr;
    colour = 0;
    action = kActionTalk;
    RunTalkScript();
  }
  ShowPage();
  MarkFrame();
}

// chosenAnswer is deliberately not emptied: the script reads it through GetAnswer to learn what
// the player picked. continues starts at 0, so each run must ask anew for the talk to stay open.
u32 ConversationScreen::RunTalkScript() {
  continues = 0;
  answerCount = 0;
  for (String& answer : answers) answer.Clear();
  pendingText.Clear();
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (!adventure) return 0;
  return adventure->RunAreaScript(partner, action, adventure->currentMap ? adventure->GetViewCell(2, 1) : nullptr);
}

void ConversationScreen::ShowPage() {
  if (pendingText.Length() == 0) {
    moreText = 0;
    shownText.Assign(kNothingToSay);
  } else {
    Paginate();
  }
  Draw();
}

void ConversationScreen::Paginate() {
  const i32 length = pendingText.Length();
  // Without fonts nothing is measured and the whole text becomes one page.
  i32 fit = length;
  if (fonts) {
    fonts->Select(Fonts::kMedium, textColour, shadowColour);
    fonts->DrawTextBox(kTextLeft, kTextTop, kTextRight, kTextBottom, pendingText.CStr(), 0, 1, &fit, nullptr);
  }
  // A page that fits nothing (a glyph wider than the box) still takes a
  // character, or the talk would never get past it.
  if (fit < 1) fit = 1;
  // With 300 characters pending and 180 fitting, the page takes the first 180, 120 stay pending
  // and moreText is set.
  if (fit < length) {
    shownText.Assign(pendingText.Left(fit));
    // The tail lies inside pendingText's own buffer, so it is copied out before that string is
    // overwritten.
    String rest;
    rest.Assign(pendingText.CStr() + fit);
    pendingText.Assign(rest);
    moreText = 1;
  } else {
    // The last page stays in pendingText too, so HasPendingText still answers 1. Whether pages
    // remain is told by moreText, not by the length.
    shownText.Assign(pendingText.CStr());
    moreText = 0;
  }
}

void ConversationScreen::Draw() {
  if (!canvas || !game) return;
  canvas->TileFill(0, 0, canvas->width, kFrameBottom, game->frameFill);
  DrawPicture();
  // The same choice as in DrawPicture: the name starts at x 45 beside a picture, otherwise at x 5.
  const u32 pictured = (subject && talkImage) || portrait;
  if (fonts) {
    fonts->Select(Fonts::kMedium, textColour, shadowColour);
    fonts->DrawTextBox(pictured ? kNameBesidePicture : kTextLeft, kNameTop, kTextRight, kNameBottom,
                       partnerTitle.CStr(), 0, 0, nullptr, nullptr);
  }
  canvas->HLine(kTextLeft, kRuleRight, kRuleY, white);
  if (fonts)
    fonts->DrawTextBox(kTextLeft, kTextTop, kTextRight, kTextBottom, shownText.CStr(), 0, 0, nullptr, nullptr);
  DrawSoftKeys();
}

void ConversationScreen::DrawPicture() {
  if (subject && talkImage) {
    MonsterKindTable* kinds = game->monsterKinds;
    canvas->SetRemapFrom(kinds ? kinds->GetColour(colour) : nullptr);
    canvas->BlitPartTransparent(talkImage, kPictureX, kPictureY, talkX, talkY, kMonsterPictureSize,
                                kMonsterPictureSize, white, 0);
    // The remap belongs to the monster's colour only; left set, it would carry over to later
    // drawing on the canvas.
    canvas->ResetRemap();
  } else if (portrait) {
    canvas->Blit(portrait, kPictureX, kPictureY, 0);
  }
}

void ConversationScreen::DrawSoftKeys() {
  game->DrawSoftKeyBar();
  // Answers appear only with the last page, matching OnKey, which turns the remaining pages before
  // it accepts a choice.
  if (answerCount > 0 && !moreText) {
    game->DrawSoftKey(softKeyColour, answers[0].CStr(), kSoftKeyLeft, 0, 1);
    if (answerCount > 1) game->DrawSoftKey(softKeyColour, answers[1].CStr(), kSoftKeyRight, 0, 1);
  } else {
    game->DrawSoftKey(softKeyColour, !moreText && !continues ? "bye" : "continue", kSoftKeyLeft, 0, 1);
  }
}

u32 ConversationScreen::OnKey(u32 key, u32* extra) {
  (void)extra;
  if (IsSameFrame()) return 0;
  // The back key turns pages and continues a talk, but it neither picks an answer nor says "bye".
  const u32 turnsPage = key == kKeySoftLeft || key == kKeyBack;
  if (moreText) {
    if (!turnsPage) return 0;
    PlayMessageSound();
    Paginate();
    Draw();
    return 0;
  }
  if (answerCount > 0) return ChooseAnswer(key);
  if (!continues) return key == kKeySoftLeft ? Close() : 0;
  if (!turnsPage) return 0;
  PlayMessageSound();
  RunTalkScript();
  ShowPage();
  return 0;
}

u32 ConversationScreen::ChooseAnswer(u32 key) {
  i32 chosen = -1;
  if (key == kKeySoftRight && answerCount > 1) chosen = 1;
  else if (key == kKeySoftLeft) chosen = 0;
  if (chosen < 0) return 0;
  PlayMessageSound();
  // Copied before the script runs, because RunTalkScript empties the answers first.
  chosenAnswer.Assign(answers[chosen].CStr());
  if (continues) {
    RunTalkScript();
    ShowPage();
    return 0;
  }
  // The page ends the talk: its answers would hold the player on it, so
  // they give way to "bye".
  for (String& answer : answers) answer.Clear();
  answerCount = 0;
  Draw();
  return 0;
}

u32 ConversationScreen::Close() {
  PlayMessageSound();
  if (removeSubject) RemoveSubject();
  arg1 = 0;
  arg2 = 0;
  kept = 0;
  return kScreenBack;
}

void ConversationScreen::RemoveSubject() {
  // A script run during the talk may have moved the party: the monster
  // then went with the map it stood on, and the map now current is not
  // its own.
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  Map* map = adventure ? adventure->currentMap : nullptr;
  // The subject is only compared, not followed, until the map's own list proves to hold it. The
  // cells are checked as well, so the same map object with other cells does not count as the
  // monster's map.
  if (subject && map && map == subjectMap && map->cells == subjectCells && map->monsters.IndexOf(subject) >= 0)
    map->RemoveMonster(subject);
  subject = nullptr;
  removeSubject = 0;
}

void ConversationScreen::PlayMessageSound() {
  if (game && AdventureScreenOf(*game)) AdventureScreenOf(*game)->PlaySound(kSoundMessage);
}

void ConversationScreen::StartConversation(MapArea* partnerArea, const char* partnerName, Image* image,
                                           u8 colourVariant, u32 openingAction) {
  ClearTalk();
  partner = partnerArea;
  partnerTitle.Assign(partnerName ? partnerName : "");
  // A conversation a script opens shows no picture.
  (void)image;
  FreePortrait();
  portraitNumber = 0;
  colour = colourVariant;
  action = openingAction;
  started = 1;
}

// openRequest stays 0 here; OpenMonsterTalk sets it together with removeSubject.
void ConversationScreen::StartMonsterTalk(MonsterInstance* monster) {
  ClearTalk();
  FreePortrait();
  portraitNumber = 0;
  action = kMonsterTalkAction;
  subject = monster;
  // Nothing opens until the death script has written something
  // (MonsterKind::KillMonster asks for the screen then).
  partnerTitle.Clear();
  colour = 0;
  if (!monster) return;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  Map* map = adventure ? adventure->currentMap : nullptr;
  subjectMap = map;
  subjectCells = map ? map->cells : nullptr;
  // A link of 0 means no partner area, and then ContinueConversation and EndConversation have
  // nowhere to store their number.
  partner = map && monster->link ? map->FindArea(monster->link) : nullptr;
  MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (kind) kind->GetMonsterName(monster, partnerTitle);
  else if ((monster->flags & MonsterInstance::kOwnName) && monster->name) partnerTitle.Assign(monster->name);
  partnerTitle.Append(" (dying...)");
  colour = monster->colour;
  if (kind) {
    talkImage = kind->GetTalkImage();
    talkX = kind->talkX;
    talkY = kind->talkY;
  }
}

void ConversationScreen::AppendText(const char* text) {
  if (!text) return;
  for (const char* c = text; *c; ++c) {
    // Looking one character ahead stays within the text, as the last character is followed by the
    // terminator. A backslash without a "g" is kept as written.
    if (c[0] == '\\' && c[1] == 'g') {
      pendingText.AppendChar(kCoinSign);
      ++c;
    } else {
      pendingText.AppendChar(*c);
    }
  }
}

// A third answer is dropped, since there are two soft keys. A null text still takes a place, with
// an empty label.
void ConversationScreen::AddAnswer(const char* text) {
  if (answerCount >= kMaxAnswers) return;
  answers[answerCount++].Assign(text ? text : "");
}

// The number is kept in the partner's area, so it outlasts the talk, cut to 16 bits. If a script
// calls both this and EndConversation, the later call decides.
void ConversationScreen::ContinueConversation(i32 n) {
  if (partner) partner->value = (i16)n;
  continues = 1;
}

void ConversationScreen::EndConversation(i32 n) {
  if (partner) partner->value = (i16)n;
  continues = 0;
}
