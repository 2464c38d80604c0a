// Every text of ours drawn by the very code of the screen that shows it,
// with the font of the built data, and read back from the frame: the
// quests, talk pages, names, answers, messages and questions of the demo
// worlds' scripts, the travel list's entries, the help, the intro and the
// ending, the item names and the names of the monsters the worlds place,
// the card labels, the version under the title's menu. Every pixel the text
// adds lies inside its box, and the frame shows all of its ink (a line not
// drawn, cut or covered shows less). A text that does not fit is named with
// its box; the cure is a shorter text or other art, never another layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "adventure/SpellBookRules.h"
#include "adventure/StatusAreaLayout.h"
#include "adventure/ViewBoxLayout.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/InteractAction.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/FontGlyphTable.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ListBox.h"
#include "platform/String.h"
#include "platform/TextHelpers.h"
#include "screens/EndingScreen.h"
#include "screens/EndingStory.h"
#include "screens/GameScreens.h"
#include "screens/HelpPages.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreen.h"
#include "screens/IntroStory.h"
#include "screens/TitleScreen.h"
#include "screens/TypedText.h"
#include "screens/cards/CardDuel.h"
#include "screens/cards/CardGameScreen.h"
#include "screens/cards/CardScreenRules.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/QuestPageRules.h"
#include "screens/character/SpellPageRules.h"
#include "screens/inn/InnRules.h"
#include "screens/inn/InnScreen.h"
#include "support/DrawnText.h"
#include "support/PlayDriver.h"
#include "tools/WorldSource.h"

namespace {

// Where the soft-key bar begins, under every screen's page.
constexpr i32 kSoftKeyBarTop = 203;
// How far a card's label may run over its card's sides, into the gap and
// a third of the card beside it: the widest words of the labels, drawn with
// the spacing, are wider than a card, and the first place's labels start on
// the screen.
constexpr i32 kCardLabelSpill = 11;

// The boxes a text of ours can be shown in.
enum class Box {
  kMessageBar,   // a script's message, an item found
  kQuestion,     // a passage's question
  kQuest,        // a quest's text on the quests page
  kTalkPage,     // what a person says, a page of its own
  kTalkName,     // the partner's name beside the picture
  kAnswer,       // an answer on a soft key
  kTargetName,   // a monster's name tag over the view
  kTravelEntry,  // a row of the travel list
  kCardLabel,    // a card's label, in the hand and on the discard pile
  kIntroPage,
  kEndingPage,
  kHelpPage,
  kVersion,
};

const char* BoxName(Box box) {
  switch (box) {
    case Box::kMessageBar: return "message bar";
    case Box::kQuestion: return "question box";
    case Box::kQuest: return "quests page";
    case Box::kTalkPage: return "talk page";
    case Box::kTalkName: return "talk name line";
    case Box::kAnswer: return "answer soft key";
    case Box::kTargetName: return "monster name tag";
    case Box::kTravelEntry: return "travel list row";
    case Box::kCardLabel: return "card face";
    case Box::kIntroPage: return "intro page";
    case Box::kEndingPage: return "ending page";
    case Box::kHelpPage: return "help page";
    case Box::kVersion: return "title version";
  }
  return "?";
}

struct ShownText {
  Box box;
  std::string text;
  std::string source;  // where the text comes from, for the failure
};

// --- The texts of the world sources' scripts ---

// One call of a script: its name and the texts of its arguments (the
// literals of an argument joined, as the language joins them).
struct ScriptCall {
  std::string name;
  std::vector<std::string> args;
};

// Reads a quoted literal starting at i (on its quote); i ends after it.
std::string ReadLiteral(const std::string& s, size_t& i) {
  const char quote = s[i++];
  std::string out;
  while (i < s.size() && s[i] != quote) out += s[i++];
  if (i < s.size()) ++i;
  return out;
}

// The arguments of the call whose '(' is at i; i ends after its ')'.
std::vector<std::string> ReadArguments(const std::string& s, size_t& i) {
  std::vector<std::string> args(1);
  int depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      args.back() += ReadLiteral(s, i);
      continue;
    }
    ++i;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) break;
    if (c == ',' && depth == 1) args.emplace_back();
  }
  return args;
}

std::vector<ScriptCall> FindCalls(const std::string& script) {
  static const std::set<std::string> kNames = {"message", "question", "dialog", "party.addquest"};
  std::vector<ScriptCall> calls;
  size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (c == '"' || c == '\'') {
      ReadLiteral(script, i);
    } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '/') {
      while (i < script.size() && script[i] != '\n') ++i;
    } else if (std::isalpha((unsigned char)c)) {
      std::string word;
      while (i < script.size() && (std::isalnum((unsigned char)script[i]) || script[i] == '.')) word += script[i++];
      size_t at = i;
      while (at < script.size() && script[at] == ' ') ++at;
      if (at < script.size() && script[at] == '(' && kNames.count(word)) {
        i = at;
        calls.push_back({word, ReadArguments(script, i)});
      }
    } else {
      ++i;
    }
  }
  return calls;
}

// What a message shows: "\g" is the coin sign.
std::string Shown(std::string text) {
  for (size_t at; (at = text.find("\\g")) != std::string::npos;) text.replace(at, 2, 1, '\x09');
  return text;
}

void AddScriptTexts(const MapSource& map, const LinkSource& link, std::vector<ShownText>& out) {
  const std::vector<ScriptCall> calls = FindCalls(link.script);
  // A talk, or a script that opens a conversation, writes into the talk's
  // pages; any other writes into the message bar.
  bool talk = link.action == kActionTalk;
  for (const ScriptCall& call : calls) talk = talk || call.name == "dialog";
  const std::string where = map.file + ":" + std::to_string(link.line) + " " + link.area;
  for (const ScriptCall& call : calls) {
    if (call.name == "message") out.push_back({talk ? Box::kTalkPage : Box::kMessageBar, Shown(call.args[0]), where});
    if (call.name == "dialog") out.push_back({Box::kTalkName, call.args[0], where});
    if (call.name == "question")
      for (const std::string& answer : call.args) out.push_back({Box::kAnswer, answer, where});
    if (call.name == "party.addquest" && call.args.size() > 1) out.push_back({Box::kQuest, call.args[1], where});
  }
}

void AddWorldTexts(GameCore& game, const WorldSource& world, std::vector<ShownText>& out) {
  for (const MapSource& map : world.maps) {
    for (const LinkSource& link : map.links) AddScriptTexts(map, link, out);
    for (const AreaSource& area : map.areas) {
      const std::string where = map.file + ":" + std::to_string(area.line) + " " + area.name;
      const size_t hash = area.text.find('#');
      if (hash != std::string::npos) out.push_back({Box::kQuestion, area.text.substr(hash + 1), where});
      if (area.text.size() > 4 && area.text[0] == '[') out.push_back({Box::kTalkName, area.text.substr(4), where});
    }
    for (const MonsterSource& monster : map.monsters) {
      // A monster without a name of its own shows its variant's.
      std::string name = monster.name;
      for (const OwnMonsterVariant& own : world.monsterNames)
        if (name.empty() && own.kind == monster.kind && own.index == monster.variant) name = own.name;
      MonsterKind* kind = game.monsterKinds ? game.monsterKinds->GetKind((u32)monster.kind) : nullptr;
      if (name.empty() && kind && kind->GetVariantName(monster.variant)) name = kind->GetVariantName(monster.variant);
      out.push_back({Box::kTargetName, name, map.file + ":" + std::to_string(monster.line)});
    }
    for (const PileSource& pile : map.piles)
      for (const ItemSource& item : pile.items)
        if (!item.name.empty())
          out.push_back(
              {Box::kMessageBar, "You found: " + item.name + ".\r", map.file + ":" + std::to_string(item.line)});
  }
  for (const OwnMonsterVariant& variant : world.monsterNames)
    out.push_back({Box::kTargetName, variant.name, world.file + ":" + std::to_string(variant.line)});
  // The travel list names a place by its map's title, a world by its own.
  for (const MapSource& map : world.maps)
    if (!map.title.empty()) out.push_back({Box::kTravelEntry, map.title, map.file});
  out.push_back({Box::kTravelEntry, world.title, world.file});
}

// Draws each text through its screen on a new game of the built data and
// reads it back from the frame.
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
    fonts = game.fonts;
    fonts->Select(Fonts::kMedium, game.colours[0].Value(), game.colours[1].Value());
    lineHeight = fonts->LineHeight();
    drawn = std::make_unique<DrawnText>(game.canvas, fonts->current, game.colours[1].index);
    adventure = AdventureScreenOf(game);
    talk = ConversationScreenOf(game);
    ASSERT_NE(adventure, nullptr);
    ASSERT_NE(talk, nullptr);
  }
  void TearDown() override {
    drawn.reset();
    if (talk) talk->Leave(kScreenAdventure);
  }

  // Why the text does not fit its box; empty when it does.
  std::string Misfit(const ShownText& shown);
  std::string MessageBarMisfit(const std::string& text);
  std::string QuestionMisfit(const std::string& text);
  std::string QuestMisfit(const std::string& text);
  std::string TalkMisfit(const ShownText& shown);
  std::string TargetNameMisfit(const std::string& text);
  std::string TravelEntryMisfit(const std::string& text);
  std::string CardLabelMisfit(const std::string& text);
  std::string TypedPageMisfit(const ShownText& shown);
  std::string HelpPageMisfit(const std::string& text);
  std::string VersionMisfit(const std::string& text);

  PlayDriver driver;
  GameCore& game = driver.game;
  Fonts* fonts = nullptr;
  i32 lineHeight = 0;
  std::unique_ptr<DrawnText> drawn;
  AdventureScreen* adventure = nullptr;
  ConversationScreen* talk = nullptr;
};

// The bar is open downward to the view's bottom, where the panel's frame
// begins; its text keeps inside the frame's sides and above its last rows.
std::string TextFit::MessageBarMisfit(const std::string& text) {
  auto draw = [&](const char* shown) {
    adventure->ShowMessage(shown, game.colours[1].Value());
    adventure->DrawMessageBar();
  };
  adventure->ShowMessage(text.c_str(), game.colours[1].Value());
  const ViewBoxLayout bar = adventure->messageBar;
  const TextBox inside = {bar.x + 3, bar.y + 3, bar.x + bar.width - 3, AdventureScreen::kViewHeight - 2};
  return drawn->Misfit(draw, text, {inside});
}

// Inside the box's frame, and the box inside the view.
std::string TextFit::QuestionMisfit(const std::string& text) {
  auto draw = [&](const char* shown) {
    adventure->ShowQuestion(shown, "", 0, 0, 0, 0);
    adventure->DrawQuestion();
  };
  adventure->ShowQuestion(text.c_str(), "", 0, 0, 0, 0);
  const ViewBoxLayout q = adventure->questionBox;
  const TextBox inside = {q.x + 6, std::max(q.y + 6, 3), q.x + q.width - 6,
                          std::min(q.y + q.height - 1, AdventureScreen::kViewHeight)};
  const std::string why = drawn->Misfit(draw, text, {inside});
  adventure->questionUp = 0;
  return why;
}

// The quest alone on the quests page, after a message left the screen's
// line gap set: inside the column beside the solved mark, above the page
// number.
std::string TextFit::QuestMisfit(const std::string& text) {
  CharacterScreen* screen = CharacterScreenOf(game);
  Party* party = game.party;
  party->ClearQuests();
  party->AddQuest("fit", text.c_str());
  screen->questUnsolvedOnly = 0;
  screen->FreeQuestPages();
  screen->PaginateQuests();
  screen->ShowMessage("", Fonts::kMedium, game.colours[8].Value());
  auto draw = [&](const char* shown) {
    party->AddQuest("fit", shown);
    screen->DrawQuests();
  };
  using Q = QuestPageRules;
  const std::string why = drawn->Misfit(draw, text, {{Q::kTextLeft, Q::kFirstQuestY, Q::kTextRight, Q::kTextBottom}});
  party->ClearQuests();
  screen->FreeQuestPages();
  // The gap the message line left is given back as leaving the screen
  // gives it back: the texts after this one are drawn as their screens
  // draw them in the game.
  fonts->ResetLineGap();
  return why;
}

// A talk's page, its partner's name beside the portrait, an answer on its
// soft key: each on the conversation screen as a person's talk shows it.
std::string TextFit::TalkMisfit(const ShownText& shown) {
  using C = ConversationScreen;
  const Box box = shown.box;
  // The answer is tried on the left key alone, then on the right beside
  // another.
  for (int answerKey = 0; answerKey < (box == Box::kAnswer ? 2 : 1); ++answerKey) {
    auto draw = [&](const char* text) {
      talk->StartConversation(nullptr, box == Box::kTalkName ? text : "Harl", nullptr, 0, kActionTalk);
      talk->portrait = game.LoadPortrait(1);
      talk->AppendText(box == Box::kTalkPage ? text : "Good day.");
      if (box == Box::kAnswer) {
        if (answerKey == 1) talk->AddAnswer("Bye");
        talk->AddAnswer(text);
      }
      talk->ShowPage();
    };
    TextBox inside = {0, 0, 0, 0};
    // The page under the rule and above the soft keys.
    if (box == Box::kTalkPage) inside = {C::kTextLeft, C::kTextTop, C::kTextRight, kSoftKeyBarTop};
    // One line right of the portrait, above the rule.
    if (box == Box::kTalkName) inside = {C::kNameBesidePicture, C::kNameTop, C::kTextRight, C::kNameTop + lineHeight};
    // An answer keeps to its half of the bar, with the column at the
    // screen's edge that the soft keys leave.
    if (box == Box::kAnswer)
      inside = answerKey == 0 ? TextBox{1, kSoftKeyBarTop, Canvas::kWidth / 2, Canvas::kHeight}
                              : TextBox{Canvas::kWidth / 2, kSoftKeyBarTop, Canvas::kWidth - 1, Canvas::kHeight};
    std::string why = drawn->Misfit(draw, shown.text, {inside});
    if (why.empty() && box == Box::kTalkPage && talk->moreText) why = "it needs a second page";
    if (!why.empty()) return why + (box == Box::kAnswer ? (answerKey ? " (right key)" : " (left key)") : "");
  }
  return "";
}

// A monster's own name on the first target panel over the view's bottom,
// inside the panel's bevel.
std::string TextFit::TargetNameMisfit(const std::string& text) {
  // Any kind: a monster with a name of its own shows that name.
  MonsterInstance monster;
  monster.kind = 1;
  monster.flags |= MonsterInstance::kOwnName;
  auto draw = [&](const char* shown) {
    delete[] monster.name;
    monster.name = StrDup(shown);
    adventure->DrawTargetPanel(&monster, 0);
  };
  using A = StatusAreaLayout;
  return drawn->Misfit(draw, text, {{1, A::kPanelTop + 1, A::kPanelWidth - 1, A::kPanelTop + A::kPanelHeight - 1}});
}

// An entry of the travel list, in its row's text box, shown and selected.
std::string TextFit::TravelEntryMisfit(const std::string& text) {
  const ListBox& list = adventure->travelList;
  const i32 left = list.x + list.bevelWidth + 2, top = list.y + list.bevelWidth + 3;
  const TextBox row = {left, top, list.x + list.width - 2 * list.bevelWidth - 17, top + lineHeight};
  for (i32 selected : {-1, 0}) {
    auto draw = [&](const char* shown) {
      adventure->travelTexts[0] = shown;
      adventure->travelKinds[0] = 0;
      adventure->travelList.SetItems(1, adventure->travelTexts);
      adventure->travelList.SetItemColours(adventure->travelKinds, adventure->travelColours);
      adventure->travelList.selection = selected;
      adventure->DrawTravelList();
    };
    const std::string why = drawn->Misfit(draw, text, {row});
    adventure->travelList.SetItems(0, adventure->travelTexts);
    if (!why.empty()) return why + (selected < 0 ? "" : ", selected");
  }
  return "";
}

// A label on the card table, on a card in each place of the hand, raised,
// and on the discard pile: it keeps to its card, a few pixels over its
// sides as the labels' widest word runs, and above the card's bottom edge.
std::string TextFit::CardLabelMisfit(const std::string& text) {
  CardGameScreen* cards = CardGameScreenOf(game);
  cards->Enter(1, 0);
  // The dealt hand leaves the table, so the label stands alone on it.
  for (const Card*& held : cards->duel.playerHand) held = nullptr;
  cards->selectedPlace = -1;
  std::vector<CardPoint> places;
  for (i32 i = 0; i < CardDuel::kHandSize; ++i) places.push_back(CardScreenRules::PlayerPlace(i));
  places.push_back({CardScreenRules::PlayerPlace(CardDuel::kHandSize - 1).x, CardScreenRules::kRaisedHandY});
  places.push_back({CardScreenRules::kDiscardPile.x + 5, CardScreenRules::kDiscardPile.y - 5});
  const i32 w = cards->cardImage ? cards->cardImage->width : 0;
  const i32 h = cards->cardImage ? cards->cardImage->height : 0;
  std::string why;
  for (const CardPoint& at : places) {
    auto draw = [&](const char* label) {
      const Card card = {0, 0, label, 0};
      cards->DrawTable();
      cards->DrawCardFace(&card, at.x, at.y, 1);
    };
    const TextBox face = {at.x - kCardLabelSpill, at.y, at.x + w + kCardLabelSpill, at.y + h - 1};
    why = drawn->Misfit(draw, text, {face});
    if (!why.empty()) {
      why += " on the card at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
      break;
    }
  }
  cards->Leave(kScreenInn);
  return why;
}

// An intro or ending page typed out whole by its screen, over the
// screen's own drawing: inside the text box, above the soft keys.
std::string TextFit::TypedPageMisfit(const ShownText& shown) {
  const bool intro = shown.box == Box::kIntroPage;
  IntroScreen* introScreen = IntroScreenOf(game);
  EndingScreen* endingScreen = EndingScreenOf(game);
  auto draw = [&](const char* text) {
    TypedText* typed = intro ? &introScreen->text : &endingScreen->text;
    typed->StartWrapped(fonts, text, intro ? IntroScreen::kWrapWidth : EndingScreen::kWrapWidth);
    typed->typed.Assign(typed->target.CStr());
    typed->delay = 0;
    if (intro) {
      introScreen->pause = 1;
      introScreen->typing = 1;
      introScreen->Draw();
      introScreen->Tick(0);
    } else {
      endingScreen->pauseOn = 1;
      endingScreen->typing = 1;
      endingScreen->Draw();
      endingScreen->Tick(0);
    }
  };
  const TextBox box =
      intro ? TextBox{IntroScreen::kTextLeft, IntroScreen::kTextTop, IntroScreen::kTextRight, IntroScreen::kTextBottom}
            : TextBox{EndingScreen::kTextLeft, EndingScreen::kTextTop, EndingScreen::kTextRight,
                      EndingScreen::kTextBottom};
  return drawn->Misfit(draw, shown.text, {box});
}

// A help page in an open section, clear of the page line under it.
std::string TextFit::HelpPageMisfit(const std::string& text) {
  HelpScreen* help = HelpScreenOf(game);
  auto draw = [&](const char* shown) {
    help->section = 1;
    help->sectionTitle.Assign("Help");
    help->pages[0].Assign(shown);
    help->page = 0;
    help->pageCount = 1;
    help->Draw();
  };
  const std::string why = drawn->Misfit(
      draw, text, {{HelpScreen::kPageLeft, HelpScreen::kPageTop, HelpScreen::kPageRight, HelpScreen::kPageLineTop}});
  help->section = 0;
  return why;
}

// The version as the title screen draws it under its menu, in the rows
// where the title writes nothing else: its ink keeps a column clear of the
// menu frame's edge, which starts 3 right of the frame. (The frame's edge
// piece is drawn from the frame's own x, over the version's last columns.)
std::string TextFit::VersionMisfit(const std::string& text) {
  TitleScreen* title = TitleScreenOf(game);
  const std::vector<u8> pixels = drawn->TextPixels([&] { title->Draw(); });
  const TextBox box = {TitleScreen::kVersionLeft, TitleScreen::kVersionTop, TitleScreen::kMenuFrameX + 3 - 1,
                       TitleScreen::kVersionTop + lineHeight};
  int inside = 0, beyond = 0;
  for (i32 y = box.top; y < box.bottom; ++y)
    for (i32 x = 0; x < Canvas::kWidth; ++x)
      if (pixels[y * Canvas::kWidth + x]) (box.Holds(x, y) ? inside : beyond) += 1;
  if (beyond > 0) return std::to_string(beyond) + " of its pixels reach the menu frame's edge";
  if (inside == 0 || inside > drawn->InkOf(text)) return "the frame shows " + std::to_string(inside) + " pixels of it";
  return "";
}

std::string TextFit::Misfit(const ShownText& shown) {
  switch (shown.box) {
    case Box::kMessageBar: return MessageBarMisfit(shown.text);
    case Box::kQuestion: return QuestionMisfit(shown.text);
    case Box::kQuest: return QuestMisfit(shown.text);
    case Box::kTalkPage:
    case Box::kTalkName:
    case Box::kAnswer: return TalkMisfit(shown);
    case Box::kTargetName: return TargetNameMisfit(shown.text);
    case Box::kTravelEntry: return TravelEntryMisfit(shown.text);
    case Box::kCardLabel: return CardLabelMisfit(shown.text);
    case Box::kIntroPage:
    case Box::kEndingPage: return TypedPageMisfit(shown);
    case Box::kHelpPage: return HelpPageMisfit(shown.text);
    case Box::kVersion: return VersionMisfit(shown.text);
  }
  return "no box";
}

std::vector<ShownText> EveryTextOfOurs(GameCore& game) {
  std::vector<ShownText> texts;
  for (const char* dir : {"/data/world", "/data/addon"}) {
    WorldSource world;
    EXPECT_TRUE(ParseWorldFile(std::string(VARNOK_SOURCE_DIR) + dir, world)) << dir;
    AddWorldTexts(game, world, texts);
  }
  for (int i = 0; i < kIntroPageCount; ++i) texts.push_back({Box::kIntroPage, kIntroPages[i], "intro"});
  for (int i = 0; i < kEndingPageCount; ++i) texts.push_back({Box::kEndingPage, kEndingPages[i], "ending"});
  for (int s = 0; s < kHelpSectionCount; ++s)
    for (int p = 0; p < (int)kHelpSections[s].pageCount; ++p) {
      String shown(kHelpSections[s].pages[p]);
      if (s == kHelpSectionCount - 1) GameCore::UseAltDigitsA(shown);
      texts.push_back({Box::kHelpPage, shown.CStr(), "help " + std::to_string(s + 1) + "." + std::to_string(p + 1)});
    }
  for (const ItemKindRow& row : kItemKindRows)
    if (row.name) texts.push_back({Box::kMessageBar, std::string("You found: ") + row.name + ".\r", "item kind"});
  std::set<std::string> labels;
  for (const Card& card : CardDuel::kCards) labels.insert(card.label);
  for (const std::string& label : labels) texts.push_back({Box::kCardLabel, label, "card"});
  for (const char* special : {"(go back)", "(back to main world)"})
    texts.push_back({Box::kTravelEntry, special, "travel list"});
  String version;
  TitleScreen::VersionText(version);
  texts.push_back({Box::kVersion, version.CStr(), "title"});
  return texts;
}

TEST_F(TextFit, EveryTextOfOursFitsTheBoxItIsShownIn) {
  const std::vector<ShownText> texts = EveryTextOfOurs(game);
  // Each box has texts, so a source that stopped being read fails here.
  std::set<Box> boxes;
  for (const ShownText& shown : texts) boxes.insert(shown.box);
  EXPECT_EQ(boxes.size(), (size_t)Box::kVersion + 1);
  for (const ShownText& shown : texts) {
    const std::string why = Misfit(shown);
    EXPECT_EQ(why, "") << BoxName(shown.box) << ", " << shown.source << ": \"" << shown.text << "\"";
  }
}

// What an inn's summary of a character shows: its name, its class and
// level, and its four attributes, each after the blank of code 11.
std::string SummaryText(const Character& character) {
  String shown;
  shown.Format("%s\r%s, level %u\rStr:\x0b%u Dex:\x0b%u End:\x0b%u Int:\x0b%u", character.name ? character.name : "",
               Character::GetClassName(character.characterClass), character.level, (u32)character.str,
               (u32)character.dex, (u32)character.end, (u32)character.intelligence);
  GameCore::UseAltDigitsA(shown);
  return shown.CStr();
}

// Every hireling's summary at the inn, from its name to its Intelligence,
// inside the text area under the portraits, down to the soft keys' bar.
TEST_F(TextFit, EveryHirelingsSummaryShowsWholeAtTheInn) {
  InnScreen* inn = InnScreenOf(game);
  ASSERT_NE(inn, nullptr);
  using namespace InnRules;
  const TextBox area = {kTextX, kTextY, kTextX + kTextW, kTextY + 78};
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount; ++slot) {
    Character* character = game.roster->At(slot);
    ASSERT_NE(character, nullptr);
    const std::string text = SummaryText(*character);
    // The blank Misfit draws to tell the rest of the screen apart shows
    // the area without a summary.
    auto draw = [&](const char* shown) {
      if (text == shown) inn->ShowCharacterSummary(character, 0);
      else
        game.canvas->FillRect(area.left, area.top, area.right - area.left, area.bottom - area.top,
                              game.colours[0].Value());
    };
    EXPECT_EQ(drawn->Misfit(draw, text, {area}), "") << text;
  }
}

// --- A player's name and an add-on's title, wider than a line ---

// What a text leaves in the frame against its box: its pixels beside or
// above the box, those below it, and how much of its ink the frame shows.
struct InkInBox {
  int outside = 0;
  int below = 0;
  int shown = 0;
  int ink = 0;
  void Count(const TextBox& box, i32 x, i32 y) {
    if (box.Holds(x, y)) return;
    (y >= box.bottom && x >= box.left && x < box.right ? below : outside) += 1;
  }
};

// The widest name the rename dialog lets a player give (15 characters of
// the widest letter) and an add-on world's title of one word: wider than
// any line of the boxes below.
const std::string kWidestName(15, 'W');
const std::string kOneWordTitle = "Northernicefieldsexpansion2";

struct WideWordCase {
  const char* where;
  std::string text;
  i32 lineWidth;  // the box's wrap width, which the wide word exceeds
  // 1 when the whole text shows inside the box; 0 when the box's height
  // is too small for all of its lines (a row of one line, a text of more
  // lines than the box holds): the last lines are dropped, the last one
  // drawn may reach under the box, and only the sides are checked.
  int whole;
  std::function<InkInBox()> read;
};

// The text as draw(text) shows it over draw(" ").
InkInBox ReadOverSpace(DrawnText& drawn, const std::function<void(const char*)>& draw, const std::string& text,
                       const TextBox& box) {
  const std::vector<u8> with = drawn.TextPixels([&] { draw(text.c_str()); });
  const std::vector<u8> without = drawn.TextPixels([&] { draw(" "); });
  InkInBox read;
  for (i32 i = 0; i < Canvas::kPixelCount; ++i) {
    read.shown += with[i] - without[i];
    if (with[i] && !without[i]) read.Count(box, i % Canvas::kWidth, i / Canvas::kWidth);
  }
  read.ink = drawn.InkOf(text);
  return read;
}

// A text a screen composes and draws in one go, the only text on the rows
// of its box: every text pixel of those rows counts.
InkInBox ReadOnItsRows(DrawnText& drawn, const std::function<void()>& scene, const std::string& text,
                       const TextBox& box) {
  const std::vector<u8> pixels = drawn.TextPixels(scene);
  InkInBox read;
  for (i32 y = box.top; y < box.bottom; ++y)
    for (i32 x = 0; x < Canvas::kWidth; ++x)
      if (pixels[y * Canvas::kWidth + x]) {
        if (box.Holds(x, y)) ++read.shown;
        read.Count(box, x, y);
      }
  read.ink = drawn.InkOf(text);
  return read;
}

// Every wrapped text that names a member or an add-on world keeps such a
// word inside its box: the word goes on by characters on the next line.
// The font's own rule would lay it and the rest of the text out as one
// line past the box's right edge.
TEST_F(TextFit, AWordWiderThanALineStaysInsideEveryWrappedBoxThatNamesIt) {
  CharacterScreen* character = CharacterScreenOf(game);
  InnScreen* inn = InnScreenOf(game);
  ASSERT_NE(character, nullptr);
  ASSERT_NE(inn, nullptr);
  Character* member = game.party->members[0];
  ASSERT_NE(member, nullptr);
  delete[] member->name;
  member->name = StrDup(kWidestName.c_str());
  // The first member knows no spell of the curses: her pages of them show
  // a note instead of a list.
  const u32 school = 3;
  member->firstSchool = school;
  adventure->SetActiveCharacter(0);
  const std::string& name = kWidestName;

  auto bar = [&](const std::string& text) {
    return [this, text] {
      auto draw = [&](const char* shown) {
        adventure->ShowMessage(shown, game.colours[1].Value());
        adventure->DrawMessageBar();
      };
      adventure->ShowMessage(text.c_str(), game.colours[1].Value());
      const ViewBoxLayout box = adventure->messageBar;
      const InkInBox read = ReadOverSpace(
          *drawn, draw, text, {box.x + 3, box.y + 3, box.x + box.width - 3, AdventureScreen::kViewHeight - 2});
      // The bar would take the next key.
      adventure->ShowMessage("", 0);
      return read;
    };
  };
  using C = CharacterScreen;
  auto messageLine = [&](const std::string& text) {
    return [this, character, text] {
      auto draw = [&](const char* shown) { character->ShowMessage(shown, Fonts::kMedium, game.colours[8].Value()); };
      const InkInBox read =
          ReadOverSpace(*drawn, draw, text, {C::kMessageX, C::kMessageY, C::kMessageX + C::kMessageW, 201});
      fonts->ResetLineGap();
      return read;
    };
  };
  using namespace InnRules;
  auto innArea = [&](const std::string& text) {
    return [this, inn, text] {
      inn->state = kStateMain;
      auto draw = [&](const char* shown) {
        inn->ShowMessage(shown, Fonts::kMedium, inn->colours[InnScreen::kMessageText]);
      };
      return ReadOverSpace(*drawn, draw, text, {kTextX, kTextY, kTextX + kTextW, kTextY + TextAreaHeight(inn->state)});
    };
  };
  String bookNote, pageNote;
  SpellBookRules::EmptyPageText(name.c_str(), school, bookNote);
  SpellPageRules::EmptyPageText(name.c_str(), school, pageNote);
  auto spellBookNote = [&] {
    adventure->OpenSpellBook();
    EXPECT_EQ(adventure->spellBookRows.count, 0);
    const i32 x = adventure->spellBookList.x, y = adventure->spellBookList.y;
    const InkInBox read =
        ReadOnItsRows(*drawn, [&] { adventure->Draw(); }, bookNote.CStr(), {x + 10, y + 10, x + 100, y + 60});
    adventure->CloseSpellBook();
    return read;
  };
  auto spellsPage = [&] {
    // The member's digit opens her page, and again closes it.
    driver.Keys("1");
    EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
    character->SetView(kViewSpells);
    EXPECT_EQ(character->spellListBox ? character->spellListBox->count : 0, 0);
    // Its lines start above y 83; the last one drawn ends on the page,
    // which reaches y 120.
    const InkInBox read = ReadOnItsRows(*drawn, [&] { character->Draw(); }, pageNote.CStr(), {11, 33, 141, 120});
    driver.Keys("1");
    return read;
  };
  const std::string coin = "\x09";
  const std::vector<WideWordCase> cases = {
      {"message bar, a member's turn", name + " has finished this round.", ViewBoxLayout::kMessageBarWrap, 1,
       bar(name + " has finished this round.")},
      {"message bar, a member's quiver", name + " doesn't have a selected quiver.", ViewBoxLayout::kMessageBarWrap, 1,
       bar(name + " doesn't have a selected quiver.")},
      {"message bar, an add-on world reached", "You arrived at the " + kOneWordTitle + ".",
       ViewBoxLayout::kMessageBarWrap, 1, bar("You arrived at the " + kOneWordTitle + ".")},
      {"spell book's note", bookNote.CStr(), 90, 0, spellBookNote},
      {"character screen's title line", "Spells of " + name + "\r(select a spell)", C::kMessageW, 1,
       messageLine("Spells of " + name + "\r(select a spell)")},
      {"character screen's container title", "Barrel\rActive member: " + name, C::kMessageW, 1,
       messageLine("Barrel\rActive member: " + name)},
      {"character screen's trade", name + " bought a Long Sword for 100" + coin + ".", C::kMessageW, 1,
       messageLine(name + " bought a Long Sword for 100" + coin + ".")},
      {"character screen's swap of two members", name + " is replaced with " + name + ".", C::kMessageW, 0,
       messageLine(name + " is replaced with " + name + ".")},
      {"character screen's spells page", pageNote.CStr(), 130, 1, spellsPage},
      {"inn, a member hired", name + " joined to the party.", kTextW, 1, innArea(name + " joined to the party.")},
      {"inn, a dead member dismissed", "Rest in peace, " + name + ".\r", kTextW, 1,
       innArea("Rest in peace, " + name + ".\r")},
      {"inn, a member leaving the front line", name + " left the party.\rThe first line can't be empty.", kTextW, 0,
       innArea(name + " left the party.\rThe first line can't be empty.")},
  };
  for (const WideWordCase& c : cases) {
    SCOPED_TRACE(c.where);
    const std::string& wide = c.text.find(kOneWordTitle) != std::string::npos ? kOneWordTitle : name;
    EXPECT_GT(fonts->TextWidth(wide.c_str()), c.lineWidth);
    const InkInBox read = c.read();
    EXPECT_EQ(read.outside, 0) << "of \"" << c.text << "\"";
    EXPECT_GT(read.shown, 0);
    if (c.whole) {
      EXPECT_EQ(read.below, 0) << "of \"" << c.text << "\"";
      EXPECT_EQ(read.shown, read.ink) << "of \"" << c.text << "\"";
    }
  }
}

// The night's usual wake-up line takes four of the text area's lines, so
// the gold line under it stands a line's height apart and does not read as
// the message's next line (a fifth line would start at y 176, its cell
// ending on the gold line's first row).
TEST_F(TextFit, TheInnsWakeUpLineKeepsALineClearAboveTheGoldLine) {
  InnScreen* inn = InnScreenOf(game);
  ASSERT_NE(inn, nullptr);
  using namespace InnRules;
  inn->state = kStateMain;
  ASSERT_EQ(TextAreaHeight(inn->state), 64);
  const TextBox fourLines = {kTextX, kTextY, kTextX + kTextW, kTextY + 4 * lineHeight};
  auto draw = [&](const char* shown) {
    inn->ShowMessage(shown, Fonts::kMedium, inn->colours[InnScreen::kMessageText]);
  };
  EXPECT_EQ(drawn->Misfit(draw, WakeUpText(0), {fourLines}), "");
}

// On a map whose magic forbids mapping the panel's mini map says "denied":
// all of its ink inside the map's square, left of the gold edge line at
// the square's right, and none of it cut.
TEST_F(TextFit, TheMiniMapsDeniedStaysInsideItsSquare) {
  Map* map = adventure->CurrentMap();
  ASSERT_NE(map, nullptr);
  map->defaultKinds[Map::kNoMapping].kind = 1;
  const std::vector<u8> pixels = drawn->TextPixels([&] { adventure->DrawMiniMapPanel(); });
  using A = AdventureScreen;
  const TextBox square = {A::kMiniMapX, A::kMiniMapY, A::kMiniMapX + A::kMiniMapSide, A::kMiniMapY + A::kMiniMapSide};
  int inside = 0, beyond = 0, rightmost = -1;
  for (i32 y = 0; y < Canvas::kHeight; ++y)
    for (i32 x = 0; x < Canvas::kWidth; ++x)
      if (pixels[y * Canvas::kWidth + x]) {
        (square.Holds(x, y) ? inside : beyond) += 1;
        rightmost = std::max(rightmost, x);
      }
  EXPECT_EQ(beyond, 0) << "its ink reaches x " << rightmost;
  EXPECT_EQ(inside, drawn->InkOf("denied"));
}

// The word space is plainly wider than any gap between two letters of a
// word, as the strip draws them with the spacing.
// Every glyph's ink fills its columns, from the first to the last, so the
// gap between two letters of a word is the font's spacing alone, and a
// word space, with the spacing on both sides, stands at least 2 px wider.
TEST_F(TextFit, WordsStandApartFromTheGapsInsideThem) {
  const Font& font = *fonts->current;
  const Image* strip = font.image;
  const u8 paper = game.colours[1].index;
  auto blankAt = [&](u8 c, bool right) {
    const i32 from = font.glyphStart[c], to = font.glyphEnd[c];
    i32 blank = 0;
    for (i32 k = 0; k < to - from; ++k) {
      const i32 x = right ? to - 1 - k : from + k;
      for (i32 y = 1; y < strip->height; ++y)
        if (strip->pixels[y * strip->width + x] != paper) return blank;
      ++blank;
    }
    return blank;
  };
  for (const FontGlyph& g : kMediumGlyphs) {
    if (g.code == ' ' || g.code == 11) continue;  // the blanks
    EXPECT_EQ(blankAt(g.code, false), 0) << "blank columns left of glyph " << (int)g.code;
    EXPECT_EQ(blankAt(g.code, true), 0) << "blank columns right of glyph " << (int)g.code;
  }
  i32 widestInWord = 0, narrowestSpace = 1000;
  for (u8 a = 'a'; a <= 'z'; ++a)
    for (u8 b = 'a'; b <= 'z'; ++b) {
      const i32 gap = blankAt(a, true) + (i32)font.spacing + blankAt(b, false);
      widestInWord = std::max(widestInWord, gap);
      narrowestSpace = std::min(narrowestSpace, gap + fonts->GlyphWidth(' ') + (i32)font.spacing);
    }
  EXPECT_EQ(widestInWord, (i32)font.spacing);
  EXPECT_GE(narrowestSpace, widestInWord + 2) << "widest gap in a word " << widestInWord;
}

// The relative luminance of a colour, as the WCAG defines it.
double Luminance(u8 r, u8 g, u8 b) {
  auto linear = [](u8 c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The conversation's light blue text (the shared colour 15) on every
// pixel of the stone tile its pages are drawn on, in the colours of the
// base palette, keeps a contrast of at least 4.5:1.
TEST_F(TextFit, TheTalkTextStandsOutOnEveryPixelOfItsBackground) {
  const Palette& palette = game.canvas->basePalette;
  const u8 ink = game.colours[15].index;
  const double text = Luminance(palette.Red(ink), palette.Green(ink), palette.Blue(ink));
  const Image* tile = game.frameFill;
  ASSERT_NE(tile, nullptr);
  double lowest = 100;
  for (i32 i = 0; i < tile->width * tile->height; ++i) {
    const u8 p = tile->pixels[i];
    const double ground = Luminance(palette.Red(p), palette.Green(p), palette.Blue(p));
    const double contrast = (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05);
    lowest = std::min(lowest, contrast);
  }
  EXPECT_GE(lowest, 4.5);
}

}  // namespace
