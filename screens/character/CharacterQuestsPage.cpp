// The quests page: the party's quests page by page, the solved ones marked
// or, under the filter, hidden; the page keys and the filter's toggle.
#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "platform/Settings.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/QuestPageRules.h"

namespace {

constexpr i32 kTextLeft = QuestPageRules::kTextLeft, kTextRight = QuestPageRules::kTextRight;
constexpr i32 kFirstQuestY = QuestPageRules::kFirstQuestY;
constexpr i32 kTextBottom = QuestPageRules::kTextBottom;
constexpr i32 kQuestWidth = kTextRight - kTextLeft;
constexpr i32 kMarkX = 159;
constexpr i32 kLineLeft = 5, kLineRight = 172;
constexpr i32 kEmptyLogRight = 210;

}  // namespace

void CharacterScreen::FreeQuestPages() {
  questPages.first.clear();
  questPages.size.clear();
  questPagesBuilt = 0;
  questPageCount = 0;
  questPage = 0;
}

void CharacterScreen::PaginateQuests() {
  if (questPagesBuilt || !party || party->quests.Count() == 0) return;
  questPagesBuilt = 1;
  questPage = 0;
  std::vector<QuestPageRules::Quest> measured;
  i32 lineHeight = 0;
  if (fonts) {
    fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
    lineHeight = fonts->LineHeight();
  }
  for (i32 i = 0; i < party->quests.Count(); ++i) {
    const QuestEntry* quest = party->quests.Get(i);
    i32 widest = 0, lines = 0;
    if (fonts && quest && quest->text) fonts->MeasureWrapped(quest->text, kQuestWidth, &widest, &lines);
    measured.push_back({lines, quest ? quest->solved : 0});
  }
  QuestPageRules::Paginate(measured, questUnsolvedOnly, lineHeight, questPages);
  questPageCount = questPages.Count();
}

void CharacterScreen::DrawQuests() {
  if (!canvas || !fonts) return;
  if (statusPageBackground) {
    canvas->Blit(statusPageBackground, 0, 0, 0);
    canvas->Blit(statusPageBackground, 88, 0, 1);
  }
  fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  // The pages were measured a line height apart: the quests are drawn so,
  // whatever gap the message line left set.
  const i32 gapLeft = fonts->lineGap;
  fonts->SetLineGap(0);
  DrawQuestPage();
  fonts->SetLineGap(gapLeft);
}

void CharacterScreen::DrawQuestPage() {
  const i32 questCount = party ? party->quests.Count() : 0;
  // The empty log's notice has a box wider than the screen and stands on
  // one line inside it. The filter's notice is longer: in so wide a box the
  // screen's edge would cut its words, so it wraps inside the page's frame.
  if (questCount == 0) {
    fonts->DrawTextBox(kTextLeft, 50, kEmptyLogRight, 70, "You haven't got quests yet.", 0, 0, nullptr, nullptr);
    return;
  }
  if (questPageCount == 0 || questPage < 0 || questPage >= questPages.Count()) {
    if (questUnsolvedOnly)
      fonts->DrawTextBox(kTextLeft, 50, kLineRight, 90, "You haven't got unsolved quests now.", 0, 0, nullptr, nullptr);
    return;
  }
  canvas->HLine(kLineLeft, kLineRight, 7, colours[kRed]);
  const i32 lineHeight = fonts->LineHeight();
  const i32 first = questPages.first[questPage];
  const i32 last = first + questPages.size[questPage];
  i32 y = kFirstQuestY;
  // The pages were built from this list at the view's entry; the count is
  // checked all the same.
  for (i32 i = first; i < last && i < questCount; ++i) {
    const QuestEntry* quest = party->quests.Get(i);
    if (!quest || !QuestPageRules::IsShown(quest->solved, questUnsolvedOnly)) continue;
    // A line may start only where it ends above the page number.
    const i32 lastLineTop = kTextBottom - lineHeight;
    if (y > lastLineTop) break;
    const i32 written = fonts->DrawTextBox(kTextLeft, y, kTextRight, lastLineTop, quest->text ? quest->text : "", 0, 0,
                                           nullptr, nullptr);
    const i32 fitting = lineHeight > 0 ? (lastLineTop - y) / lineHeight + 1 : written;
    const i32 height = (written < fitting ? written : fitting) * lineHeight;
    if (quest->solved && solvedQuestMark)
      canvas->BlitTransparent(solvedQuestMark, kMarkX, y + (height - solvedQuestMark->height) / 2, colours[kWhite], 0);
    y += height + 3;
    canvas->HLine(kLineLeft, kLineRight, y - 2, colours[kRed]);
  }
  String number;
  QuestPageRules::PageNumberText(questPage, questPageCount, number);
  fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  fonts->DrawTextBox(62, 106, 172, 116, number.CStr(), Fonts::kRightAligned | Fonts::kSingleLine, 0, nullptr, nullptr);
}

u32 CharacterScreen::HandleQuestKeys(u32 key, u32*) {
  switch (key) {
    case kKeyUp:
    case kKeyLeft: PreviousQuestPage(); break;
    case kKeyDown:
    case kKeyRight: NextQuestPage(0); break;
    case kKeyAction: NextQuestPage(1); break;
    case kKeySoftLeft: ToggleQuestFilter(); break;
    default: break;
  }
  return 0;
}

void CharacterScreen::PreviousQuestPage() {
  if (questPage <= 0 || questPageCount <= 0) return;
  --questPage;
  DrawQuests();
  PlayScreenSound(kSoundMessage);
}

void CharacterScreen::NextQuestPage(u32 wrap) {
  if (questPageCount <= 0) return;
  if (questPage >= questPageCount - 1 && !wrap) return;
  questPage = questPage + 1 >= questPageCount ? 0 : questPage + 1;
  DrawQuests();
  PlayScreenSound(kSoundMessage);
}

void CharacterScreen::ToggleQuestFilter() {
  questUnsolvedOnly = questUnsolvedOnly ? 0 : 1;
  if (game) {
    game->settings.startUnsolved = questUnsolvedOnly;
    game->SaveSettings();
  }
  FreeQuestPages();
  PaginateQuests();
  DrawQuests();
  DrawSoftKeys();
  PlayScreenSound(kSoundMessage);
}
