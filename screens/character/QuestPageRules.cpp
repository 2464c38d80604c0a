/*
 * Splits the quest list into consecutive index ranges by summed text height, in one pass, and
 * words the page number for a zero-based page.
 */
#include "screens/character/QuestPageRules.h"

#include "core/GameCore.h"

namespace {

// The character the page number starts with.
constexpr char kPageMark = 12;

}  // namespace

void QuestPageRules::Paginate(const std::vector<Quest>& quests, u32 unsolvedOnly, i32 lineHeight, Pages& out) {
  out.first.clear();
  out.size.clear();
  i32 pageFirst = 0, size = 0, height = 0, shown = 0;
  const i32 count = (i32)quests.size();
  for (i32 i = 0; i < count;) {
    const Quest& quest = quests[i];
    if (!IsShown(quest.solved, unsolvedOnly)) {
      // A hidden quest adds no height but counts in size, so the ranges stay contiguous.
      ++size;
      ++i;
      continue;
    }
    const i32 grown = height + quest.lines * lineHeight + kQuestSpacing;
    // At line height 10, four-line quests grow the page to 46, 92, then 138, so the third opens a
    // new page. Without height > 0, a quest taller than a page would be retried forever.
    if (grown > kPageHeight && height > 0) {
      out.first.push_back(pageFirst);
      out.size.push_back(size);
      pageFirst = i;
      size = height = shown = 0;
      continue;  // the same quest again, on the new page
    }
    ++size;
    ++shown;
    height = grown;
    ++i;
  }
  if (shown > 0) {
    out.first.push_back(pageFirst);
    out.size.push_back(size);
  }
}

void QuestPageRules::PageNumberText(i32 page, i32 pageCount, String& out) {
  out.Format("%c %u/%u", kPageMark, (u32)(page + 1), (u32)(pageCount > 0 ? pageCount : 0));
  GameCore::UseAltDigitsA(out);
}
