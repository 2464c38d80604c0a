#pragma once
#include "platform/Types.h"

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
