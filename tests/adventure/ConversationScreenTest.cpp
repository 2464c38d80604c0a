// The conversation screen on the built town: the well keeper's and his
// wife's talks, pages, answers, a dying monster's words and the partner
// texts of persons.
#include <gtest/gtest.h>

#include <string>

#include "adventure/ConversationScreen.h"
#include "content/Item.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/Character.h"
#include "core/Party.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "platform/GameKey.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"
#include "support/GoldenFrame.h"
#include "support/TownFixture.h"

namespace {

TEST(ConversationPartner, ThePartnerTextGivesTheNameAndAPortraitThatExists) {
  struct Case {
    const char* text;
    const char* name;
    i32 portrait;
  } const cases[] = {
      {"[03]Mira", "Mira", 3},   {"[01]", "", 1},        {nullptr, "Bartender", 38}, {"[99]x", "x", 38},
      {"[-7]", "", 38},          {"[61]Old", "Old", 61}, {"[0", "", 38},             {"", "", 38},
  };
  for (const Case& c : cases) {
    String name;
    i32 portrait = 0;
    ConversationScreen::ReadPartnerText(c.text, name, portrait);
    EXPECT_STREQ(name.CStr(), c.name) << (c.text ? c.text : "none");
    EXPECT_EQ(portrait, c.portrait) << (c.text ? c.text : "none");
  }
}

class Conversation : public TownFixture {
 protected:
  void Begin() {
    TownFixture::Begin();
    talk = ConversationScreenOf(game);
    ASSERT_NE(talk, nullptr);
  }
  MapArea* AreaNamed(const char* name) {
    MapArea* area = town->FindAreaByName(name);
    EXPECT_NE(area, nullptr) << name;
    return area;
  }
  // The person's use: the screen entered with the partner area.
  void TalkTo(const char* areaName) {
    Stand(9, 8, 0);
    talk->Enter(0, (uintptr_t)AreaNamed(areaName));
  }
  u32 Press(u32 key) {
    ++game.frameCounter;
    u32 extra = 0;
    return talk->OnKey(key, &extra);
  }
  std::string Page() const { return talk->shownText.CStr(); }

  ConversationScreen* talk = nullptr;
};

TEST_F(Conversation, HarlGivesHisQuestOnTheAnswerChosenAndSolvesItLater) {
  Begin();
  Party* party = game.party;
  TalkTo("wellkeeper");
  EXPECT_STREQ(talk->partnerTitle.CStr(), "Harl");
  EXPECT_NE(talk->portrait, nullptr);
  EXPECT_EQ(Page().find("Harl leans"), 0u) << Page();
  // A key in the frame the screen opened in is ignored.
  u32 extra = 0;
  EXPECT_EQ(talk->OnKey(kKeySoftLeft, &extra), 0u);
  EXPECT_EQ(Page().find("Harl leans"), 0u);
  // The page continues: "continue" runs his script again.
  EXPECT_EQ(talk->continues, 1u);
  EXPECT_EQ(Press(kKeySoftLeft), 0u);
  EXPECT_EQ(talk->answerCount, 2);
  EXPECT_STREQ(talk->answers[1].CStr(), "Not me");
  // Another key chooses nothing.
  EXPECT_EQ(Press(kKeyUp), 0u);
  EXPECT_EQ(talk->answerCount, 2);
  // The right key is the second answer, which the re-run reads.
  EXPECT_EQ(Press(kKeySoftRight), 0u);
  EXPECT_NE(Page().find("keep clear"), std::string::npos) << Page();
  EXPECT_EQ(party->FindQuest("The hall key"), nullptr);
  EXPECT_EQ(talk->continues, 0u);
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);
  EXPECT_EQ(talk->portrait, nullptr);

  // Again, and yes: the quest is given.
  TalkTo("wellkeeper");
  Press(kKeySoftLeft);
  Press(kKeySoftLeft);
  ASSERT_NE(party->FindQuest("The hall key"), nullptr);
  // His words, then the quest's notice on lines of its own.
  EXPECT_EQ(Page(), "'Good. Mind the stairs by the cellar house, they are steep.'\r\r(You have a new quest.)");
  EXPECT_FALSE(party->IsQuestSolved("The hall key"));
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);

  // Without the key he waits; with it, the quest is solved and paid.
  TalkTo("wellkeeper");
  EXPECT_NE(Page().find("still has the key"), std::string::npos) << Page();
  talk->Leave(kScreenAdventure);
  Item* key = new Item;
  key->tag = StrDup("Varnok@key1");
  party->GetFirstMember(0)->AddItem(key);
  const u32 goldBefore = party->gold;
  TalkTo("wellkeeper");
  EXPECT_NE(Page().find("The hall key!"), std::string::npos) << Page();
  EXPECT_NE(Page().find("50\x09"), std::string::npos) << Page();
  EXPECT_TRUE(party->IsQuestSolved("The hall key"));
  EXPECT_EQ(party->gold, goldBefore + 50);
  talk->Leave(kScreenAdventure);
}

TEST_F(Conversation, WennasDraughtComesOnceAndAnEndingPagesAnswersGiveWayToBye) {
  Begin();
  MapArea* wenna = AreaNamed("wellwife");
  TalkTo("wellwife");
  EXPECT_EQ(talk->answerCount, 2);
  EXPECT_EQ(Press(kKeySoftLeft), 0u);
  EXPECT_NE(Page().find("Drink it"), std::string::npos) << Page();
  EXPECT_TRUE(game.party->HasItem("wennadraught"));
  EXPECT_EQ(wenna->value, 2);
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);
  TalkTo("wellwife");
  EXPECT_NE(Page().find("no more draughts"), std::string::npos) << Page();
  talk->Leave(kScreenAdventure);

  // A page that offers answers but ends the talk: after the choice the
  // answers go and "bye" closes it.
  talk->StartConversation(wenna, "Wenna", nullptr, 0, kActionTalk);
  talk->AppendText("Well?");
  talk->AddAnswer("Yes");
  talk->AddAnswer("No");
  talk->Enter(0, 0);
  EXPECT_EQ(Press(kKeySoftRight), 0u);
  EXPECT_STREQ(talk->GetAnswer(), "No");
  EXPECT_EQ(talk->answerCount, 0);
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);
}

TEST_F(Conversation, ALongTextComesInPagesThatHoldEveryCharacterOnce) {
  Begin();
  std::string words;
  for (int i = 0; i < 60; ++i) words += "The road is long and the night is cold. ";
  talk->StartConversation(nullptr, "", nullptr, 0, kActionTalk);
  talk->AppendText(words.c_str());
  talk->Enter(0, 0);
  EXPECT_EQ(talk->moreText, 1u);
  std::string shown = Page();
  int pages = 1;
  while (talk->moreText && pages < 100) {
    // Back turns the page as the left key does.
    EXPECT_EQ(Press(pages % 2 ? kKeyBack : kKeySoftLeft), 0u);
    EXPECT_FALSE(Page().empty());
    shown += Page();
    ++pages;
  }
  EXPECT_EQ(talk->moreText, 0u);
  EXPECT_GT(pages, 2);
  // The wrapped spaces between pages are all that may be missing.
  std::string squeezed;
  for (char c : words)
    if (c != ' ') squeezed += c;
  std::string shownSqueezed;
  for (char c : shown)
    if (c != ' ') shownSqueezed += c;
  EXPECT_EQ(shownSqueezed, squeezed);
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);

  // Nothing written: the page says so and "bye" ends it.
  talk->StartConversation(nullptr, "", nullptr, 0, kActionTalk);
  talk->Enter(0, 0);
  EXPECT_EQ(Page(), "Nothing to say...");
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);
}

TEST_F(Conversation, TheDyingMonsterSpeaksAndGoesOnlyFromItsOwnMap) {
  Begin();
  struct Case {
    const char* name;
    bool partyMoved;
  } const cases[] = {{"closed where it died", false}, {"closed after the party left", true}};
  for (const Case& c : cases) {
    auto* monster = new MonsterInstance;
    monster->kind = 1;
    town->monsters.Push(monster);
    talk->StartMonsterTalk(monster);
    EXPECT_NE(std::string(talk->partnerTitle.CStr()).find(" (dying...)"), std::string::npos);
    EXPECT_EQ(talk->openRequest, 0u);
    talk->AppendText("Ugh.");
    talk->openRequest = 1;
    talk->removeSubject = 1;
    talk->Enter(0, 0);
    Map elsewhere;
    if (c.partyMoved) adventure->currentMap = &elsewhere;
    EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack) << c.name;
    adventure->currentMap = town;
    talk->Leave(kScreenAdventure);
    const i32 index = town->monsters.IndexOf(monster);
    EXPECT_EQ(index >= 0, c.partyMoved) << c.name;
    if (index >= 0) town->RemoveMonster(monster);
  }
}

TEST_F(Conversation, OrrinsLastWordsComeInTwoPagesAndHeGoesWithTheBye) {
  Begin();
  ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1u);
  Map* cellar = adventure->currentMap;
  MonsterInstance* orrin = cellar->FindMonster(4);
  ASSERT_NE(orrin, nullptr);
  MonsterKind* bandit = game.monsterKinds->GetKind(orrin->kind);
  MapCell* cell = cellar->GetCell(orrin->x, orrin->y);
  orrin->hp = 0;
  ASSERT_EQ(bandit->KillMonster(orrin, cell), 3);
  talk->Enter(0, 0);
  EXPECT_NE(std::string(talk->partnerTitle.CStr()).find(" (dying...)"), std::string::npos);
  EXPECT_EQ(Page().find("Orrin gasps"), 0u) << Page();
  EXPECT_EQ(Press(kKeySoftLeft), 0u);
  EXPECT_NE(Page().find("Tell Harl"), std::string::npos) << Page();
  EXPECT_EQ(cellar->FindMonster(4), orrin);
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);
  EXPECT_EQ(cellar->FindMonster(4), nullptr);
}

TEST_F(Conversation, TheNoticesDialogOpensTheConversationWithoutAPicture) {
  Begin();
  Stand(2, 10, 2);
  EXPECT_EQ(adventure->ActOnFrontCell(), (u32)kScreenConversation);
  EXPECT_EQ(adventure->kept, 1u);
  talk->Enter(0, 0);
  EXPECT_STREQ(talk->partnerTitle.CStr(), "The town's notice");
  EXPECT_EQ(talk->portrait, nullptr);
  EXPECT_NE(Page().find("By order of the council"), std::string::npos) << Page();
  EXPECT_EQ(Press(kKeySoftLeft), (u32)kScreenBack);
  talk->Leave(kScreenAdventure);
}

TEST_F(Conversation, ATalkWithoutAPartnerRunsNothing) {
  Begin();
  EXPECT_EQ(adventure->RunAreaScript(nullptr, kActionTalk, nullptr), 0u);
  // An inn entrance without a talk script: the bartender has nothing to say.
  talk->Enter(0, (uintptr_t)AreaNamed("emptyhouse"));
  EXPECT_EQ(Page(), "Nothing to say...");
  talk->Leave(kScreenAdventure);
}

TEST_F(Conversation, PagesDrawTheirGoldenFrames) {
  Begin();
  const char kSuite[] = "conversation";
  // Harl's portrait, name and first page with "continue".
  TalkTo("wellkeeper");
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "person_continue", *game.canvas));
  // His question: the two answers on the soft keys.
  Press(kKeySoftLeft);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "two_answers", *game.canvas));
  talk->Leave(kScreenAdventure);
  // A dying monster: its talk picture and its name marked dying, "bye".
  auto* monster = new MonsterInstance;
  monster->kind = 1;
  town->monsters.Push(monster);
  // Its kind's pictures, as a map holding it loads them.
  game.monsterKinds->GetKind(monster->kind)->LoadImages(nullptr);
  talk->StartMonsterTalk(monster);
  ASSERT_NE(talk->talkImage, nullptr);
  talk->AppendText("The pack... will find you...");
  talk->openRequest = 1;
  talk->Enter(0, 0);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "dying_monster", *game.canvas));
  talk->Leave(kScreenAdventure);
  town->RemoveMonster(monster);
}

}  // namespace
