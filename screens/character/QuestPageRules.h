#pragma once
#include <vector>

#include "platform/String.h"
#include "platform/Types.h"

// How the quests page splits the party's quests into pages, drawing
// nothing: the screen measures each quest's text and hands the line
// counts in.
class QuestPageRules {
 public:
  // The height the quests of one page may fill, and what a quest adds
  // beside its lines.
  static constexpr i32 kPageHeight = 102;
  static constexpr i32 kQuestSpacing = 6;
  // The quests' text column and where the first quest starts; the text ends
  // above the page number, which starts at y 106.
  static constexpr i32 kTextLeft = 5, kTextRight = 157;
  static constexpr i32 kFirstQuestY = 9;
  static constexpr i32 kTextBottom = 105;

  struct Quest {
    i32 lines;   // the text's lines wrapped to the page's width
    u32 solved;
  };
  // Page p covers the quests first[p] .. first[p] + size[p] - 1, hidden
  // ones included; a page holds at least one shown quest.
  struct Pages {
    std::vector<i32> first;
    std::vector<i32> size;
    i32 Count() const { return (i32)first.size(); }
  };

  // Solved quests are hidden while unsolvedOnly is set. A quest taller
  // than a page still gets a page of its own; with every quest hidden no
  // page exists.
  static void Paginate(const std::vector<Quest>& quests, u32 unsolvedOnly, i32 lineHeight, Pages& out);
  // Whether quest index is shown under the filter.
  static u32 IsShown(u32 solved, u32 unsolvedOnly) { return !(solved && unsolvedOnly); }
  // The page number under the quests, "<12> 1/3", in the screen's
  // alternative digits.
  static void PageNumberText(i32 page, i32 pageCount, String& out);
};
