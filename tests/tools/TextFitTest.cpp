// Every text of ours laid out in the box the game shows it in, with the
// font of the built data and the game's own wrap rule: the quests, talk
// pages, messages and questions of the demo worlds' scripts, the help, the
// intro and the ending, the item names and the names of the monsters the
// worlds place, the version under the title's menu. A text that does not fit is named with
// its box; the cure is a shorter text or other art, never another layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "adventure/StatusAreaLayout.h"
#include "adventure/ViewBoxLayout.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "mapobjects/InteractAction.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/FontGlyphTable.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/String.h"
#include "screens/EndingScreen.h"
#include "screens/EndingStory.h"
#include "screens/HelpPages.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreen.h"
#include "screens/IntroStory.h"
#include "screens/TitleScreen.h"
#include "screens/character/QuestPageRules.h"
#include "support/BuiltDataFixture.h"
#include "tools/WorldSource.h"

namespace {

// The boxes a text of ours can be shown in.
enum class Box {
  kMessageBar,   // a script's message, an item found
  kQuestion,     // a passage's question
  kQuest,        // a quest's text on the quests page
  kTalkPage,     // what a person says, a page of its own
  kTalkName,     // the partner's name beside the picture
  kAnswer,       // an answer on a soft key
  kTargetName,   // a monster's name tag over the view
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
          out.push_back({Box::kMessageBar, "You found: " + item.name + ".\r", map.file + ":" + std::to_string(item.line)});
  }
  for (const OwnMonsterVariant& variant : world.monsterNames)
    out.push_back({Box::kTargetName, variant.name, world.file + ":" + std::to_string(variant.line)});
}

class TextFit : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    fonts = game.fonts;
    fonts->Select(Fonts::kMedium, game.colours[0].Value(), game.colours[1].Value());
    lineHeight = fonts->LineHeight();
    FindInkRows();
  }

  // The lowest glyph row with ink, and the last inked column, of every
  // character in the built strip.
  void FindInkRows() {
    const Font& font = *fonts->current;
    const Image* strip = font.image;
    ASSERT_NE(strip, nullptr);
    const u8 paper = game.colours[1].index;
    for (int c = 0; c < 256; ++c) {
      inkBottom[c] = -1;
      inkRight[c] = -1;
      for (i32 x = font.glyphStart[c]; x < font.glyphEnd[c] && x < strip->width; ++x)
        for (i32 y = 1; y < strip->height; ++y)
          if (strip->pixels[y * strip->width + x] != paper) {
            inkBottom[c] = std::max(inkBottom[c], y - 1);
            inkRight[c] = x - font.glyphStart[c];
          }
    }
  }
  i32 InkBottom(const std::string& text) const {
    i32 bottom = -1;
    for (unsigned char c : text) bottom = std::max(bottom, inkBottom[c]);
    return bottom;
  }

  i32 Lines(const std::string& text, i32 width) {
    i32 widest = 0, lines = 0;
    fonts->MeasureWrapped(text.c_str(), width, &widest, &lines);
    return lines;
  }
  i32 Width(const std::string& text) { return fonts->TextWidth(text.c_str()); }
  // The last row a text's lines reach with their ink, the first at top.
  i32 InkEnd(const std::string& text, i32 top, i32 lines) const {
    return top + (lines - 1) * (lineHeight + fonts->lineGap) + InkBottom(text);
  }

  // Why the text does not fit its box; empty when it does.
  std::string Misfit(const ShownText& shown);
  std::string MessageBarMisfit(const std::string& text);

  Fonts* fonts = nullptr;
  i32 lineHeight = 0;
  i32 inkBottom[256] = {};
  i32 inkRight[256] = {};
};

std::string TextFit::MessageBarMisfit(const std::string& text) {
  i32 widest = 0, lines = 0;
  fonts->MeasureWrapped(text.c_str(), ViewBoxLayout::kMessageBarWrap, &widest, &lines);
  const ViewBoxLayout bar = ViewBoxLayout::MessageBar(widest, lines, lineHeight);
  // The bar draws its lines from 6 under its top; its frame is open
  // downward to the view's bottom, where the panel's frame begins.
  const i32 top = bar.y + 6;
  i32 end = 0;
  const i32 drawn = fonts->DrawTextBox(bar.x + 5, top, bar.x + bar.width - 5, bar.y + bar.height - 4, text.c_str(), 0,
                                       1, &end, nullptr);
  if (end < (i32)text.size() && text.substr(end).find_first_not_of("\r") != std::string::npos)
    return "only " + std::to_string(drawn) + " of its lines are drawn";
  const i32 inkEnd = InkEnd(text, top, lines);
  if (inkEnd > AdventureScreen::kViewHeight - 3)
    return "its ink reaches row " + std::to_string(inkEnd) + ", on the panel's edge at " +
           std::to_string(AdventureScreen::kViewHeight);
  return "";
}

std::string TextFit::Misfit(const ShownText& shown) {
  const std::string& text = shown.text;
  switch (shown.box) {
    case Box::kMessageBar: return MessageBarMisfit(text);
    case Box::kQuestion: {
      i32 widest = 0, lines = 0;
      fonts->MeasureWrapped(text.c_str(), ViewBoxLayout::kQuestionWrap, &widest, &lines);
      const ViewBoxLayout box = ViewBoxLayout::Question(widest, lines, lineHeight);
      if (box.y < 3 || box.y + box.height > AdventureScreen::kViewHeight) return "the box leaves the view";
      return "";
    }
    case Box::kQuest: {
      using Q = QuestPageRules;
      const i32 room = (Q::kTextBottom - lineHeight - Q::kFirstQuestY) / lineHeight + 1;
      const i32 lines = Lines(text, Q::kTextRight - Q::kTextLeft);
      if (lines > room) return std::to_string(lines) + " lines where a page shows " + std::to_string(room);
      return "";
    }
    case Box::kTalkPage: {
      using C = ConversationScreen;
      i32 end = 0;
      fonts->DrawTextBox(C::kTextLeft, C::kTextTop, C::kTextRight, C::kTextBottom, text.c_str(), 0, 1, &end, nullptr);
      if (end < (i32)text.size()) return "it needs a second page from \"" + text.substr(end, 20) + "\"";
      return "";
    }
    case Box::kTalkName: {
      using C = ConversationScreen;
      const i32 room = C::kTextRight - C::kNameBesidePicture;
      if (Width(text) >= room) return std::to_string(Width(text)) + " wide on " + std::to_string(room);
      return "";
    }
    case Box::kAnswer:
      // Each answer keeps to its half of the soft-key bar, its piece 8 wider.
      if (Width(text) + 8 > 176 / 2) return std::to_string(Width(text)) + " wide";
      return "";
    case Box::kTargetName: {
      using A = StatusAreaLayout;
      const i32 room = A::kNameRight - A::kNameLeft;
      if (Width(text) >= room) return std::to_string(Width(text)) + " wide on " + std::to_string(room);
      // Inside the panel's bevel.
      const i32 inkEnd = InkEnd(text, A::kNameTop, 1);
      if (inkEnd > A::kPanelTop + A::kPanelHeight - 2)
        return "its ink reaches row " + std::to_string(inkEnd) + ", past the panel";
      return "";
    }
    case Box::kIntroPage: {
      const i32 lines = Lines(text, IntroScreen::kWrapWidth);
      const i32 bottom = IntroScreen::kTextTop + (lines - 1) * (lineHeight + fonts->lineGap) + lineHeight;
      if (bottom > IntroScreen::kTextBottom) return std::to_string(lines) + " lines end at " + std::to_string(bottom);
      return "";
    }
    case Box::kEndingPage: {
      const i32 lines = Lines(text, EndingScreen::kWrapWidth);
      const i32 bottom = EndingScreen::kTextTop + (lines - 1) * (lineHeight + fonts->lineGap) + lineHeight;
      if (bottom > EndingScreen::kTextBottom) return std::to_string(lines) + " lines end at " + std::to_string(bottom);
      return "";
    }
    case Box::kHelpPage: {
      // At most twelve lines, clear of the page line.
      const i32 lines = Lines(text, HelpScreen::kPageRight - HelpScreen::kPageLeft);
      const i32 bottom = HelpScreen::kPageTop + (lines - 1) * (lineHeight + fonts->lineGap) + lineHeight;
      if (lines > 12 || bottom > HelpScreen::kPageLineTop)
        return std::to_string(lines) + " lines end at " + std::to_string(bottom);
      return "";
    }
    case Box::kVersion: {
      // The last inked column stays a column clear of the menu frame's
      // edge, which starts 3 right of the frame.
      const unsigned char last = (unsigned char)text.back();
      const i32 lastX = TitleScreen::kVersionLeft + Width(text) - fonts->GlyphWidth(last) - fonts->spacing;
      const i32 inkEnd = lastX + inkRight[last];
      if (inkEnd >= TitleScreen::kMenuFrameX + 3 - 1)
        return "its ink reaches column " + std::to_string(inkEnd) + ", the frame starts at " +
               std::to_string(TitleScreen::kMenuFrameX + 3);
      return "";
    }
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
