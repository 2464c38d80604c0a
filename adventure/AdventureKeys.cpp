// The adventure screen's keys: which open box, overlay or command a key
// goes to, and the soft keys' labels for what stands ahead.
#include "adventure/AdventureScreen.h"

#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Clock.h"
#include "platform/GameKey.h"

u32 AdventureScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return 0;
  lastKeySecond = NowSeconds();
  if (HandleQuestionKey(key) || HandleMessageBoxKey(key)) return 0;
  // '1' to '4' choose a member; not while an animation runs, since an
  // arrow or spell in flight takes its damage from the member who sent it.
  if (key >= kKeyDigit0 + 1 && key <= kKeyDigit0 + kPartySize) {
    if (busyCounter) return 0;
    return SelectCharacter((i32)(key - kKeyDigit0 - 1), 1);
  }
  return 0;
}

u32 AdventureScreen::SmallScreenOnKey(u32 key) { return 0; }

AdventureScreen::SoftKeyLabels AdventureScreen::ChooseSoftKeyLabels() { return {"", "", "", 0, 1}; }

void AdventureScreen::DrawSoftKeys() {}
