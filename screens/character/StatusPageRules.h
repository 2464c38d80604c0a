#pragma once
#include "platform/Types.h"

class Fonts;
class String;

// The decisions of the status page that draw nothing: how a big number is
// shortened, which condition word follows the name, the experience line
// and which stat buttons show. The page paints what they answer.
class StatusPageRules {
 public:
  // The one condition word shown after the name; the first that holds wins.
  enum Condition : u32 {
    kConditionNone = 0,
    kConditionDead = 1,
    kConditionParalyzed = 2,
    kConditionPoisoned = 3,
    kConditionCursed = 4,
  };
  static Condition ConditionOf(u32 dead, u32 paralysed, u32 poison, u32 curseLevel);
  // "(dead)", "(paralyzed)", "(poisoned)", "(cursed)"; the empty text for none.
  static const char* ConditionWord(Condition condition);

  // The page's first line: the name from x 4 and the condition word (empty
  // for none) at the name's width + 6, both left of the page's border line
  // at x 173. out is what is drawn of the name: all of it when the line
  // ends there, else as many of its first characters as leave room for
  // "..." and the word, then "...". The widest names the rename makes
  // measure 180 pixels, the screen 176. Measured in the fonts' current font.
  static constexpr i32 kNameX = 4;
  static constexpr i32 kWordGap = 6;
  static constexpr i32 kLineRight = 173;
  static void NameBeforeWord(Fonts& fonts, const char* name, const char* word, String& out);

  // Up to 9999 in full, then thousands ("12K") below a million, then
  // millions with the hundred-thousands digit ("1.5M"). Below 0 reads as 0.
  static void FormatShortNumber(i64 value, String& out);
  // "Xp: 12K (next lvl: 1.5M)"; without a next level (the last level is
  // reached, or nothing can reach it) only "Xp: 12K".
  static void FormatXpLine(i64 xp, u32 level, i64 nextLevelXp, String& out);

  // A stat button shows only while there are points to spend and the
  // attribute may still be raised.
  static u32 ShowsStatButton(i32 points, i32 allowance);
};
