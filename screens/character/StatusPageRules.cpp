#include "screens/character/StatusPageRules.h"

#include "core/Character.h"
#include "core/Party.h"
#include "platform/Fonts.h"
#include "platform/String.h"

StatusPageRules::Condition StatusPageRules::ConditionOf(u32 dead, u32 paralysed, u32 poison, u32 curseLevel) {
  if (dead) return kConditionDead;
  if (paralysed) return kConditionParalyzed;
  if (poison) return kConditionPoisoned;
  if (curseLevel) return kConditionCursed;
  return kConditionNone;
}

const char* StatusPageRules::ConditionWord(Condition condition) {
  switch (condition) {
    case kConditionDead: return "(dead)";
    case kConditionParalyzed: return "(paralyzed)";
    case kConditionPoisoned: return "(poisoned)";
    case kConditionCursed: return "(cursed)";
    default: return "";
  }
}

void StatusPageRules::NameBeforeWord(Fonts& fonts, const char* name, const char* word, String& out) {
  static const char kMark[] = "...";
  out.Assign(name ? name : "");
  // Without a word the name's own ink ends the line; a word starts
  // kWordGap after the name's width, counted from the screen's edge.
  auto lineEnd = [&](const char* shown) {
    const i32 width = fonts.TextWidth(shown);
    return word && *word ? width + kWordGap + fonts.TextWidth(word) : kNameX + width;
  };
  if (lineEnd(out.CStr()) <= kLineRight) return;
  const String whole(out);
  String shortened;
  for (i32 keep = whole.Length() - 1; keep >= 0; --keep) {
    // A cut after a space would leave the mark standing apart.
    i32 letters = keep;
    while (letters > 0 && whole.CStr()[letters - 1] == ' ') --letters;
    shortened.Clear();
    shortened.AppendN(whole.CStr(), letters);
    shortened.Append(kMark);
    if (lineEnd(shortened.CStr()) <= kLineRight) break;
  }
  out.Assign(shortened.CStr());
}

void StatusPageRules::FormatShortNumber(i64 value, String& out) {
  // The text formatter reads 32-bit values: anything wider is held at the
  // largest count of millions it can print.
  static constexpr i64 kMaxMillions = 0xFFFFFFFFll;
  if (value < 0) value = 0;
  if (value <= 9999) {
    out.Format("%u", (u32)value);
  } else if (value <= 999999) {
    out.Format("%uK", (u32)(value / 1000));
  } else {
    const i64 millions = value / 1000000;
    const u32 tenth = (u32)(value % 1000000 / 100000);
    out.Format("%u.%uM", (u32)(millions > kMaxMillions ? kMaxMillions : millions), tenth);
  }
}

void StatusPageRules::FormatXpLine(i64 xp, u32 level, i64 nextLevelXp, String& out) {
  String number;
  FormatShortNumber(xp, number);
  out.Format("Xp: %s", number.CStr());
  // The last level has no next one to name.
  if (level >= kMaxCharacterLevel || nextLevelXp == Party::kUnreachableXp) return;
  FormatShortNumber(nextLevelXp, number);
  out.AppendFormat(" (next lvl: %s)", number.CStr());
}

u32 StatusPageRules::ShowsStatButton(i32 points, i32 allowance) { return points > 0 && allowance != 0 ? 1 : 0; }
