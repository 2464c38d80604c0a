// The yes/no question box: stairs, holes, exits and scripts ask before they
// move the party. The left soft key answers yes (go to the target place),
// the right one no (stay, or step back off the cell that asked).
#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/World.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/SoundPlayer.h"

void AdventureScreen::ShowQuestion(const char* question, const char* target, u32 stepBackOnNo, u32 flash,
                                   u32 darkFlash, u32 soundSwitch) {
  questionUp = 1;
  this->question.Assign(question ? question : "");
  questionTarget.Assign(target ? target : "");
  questionStepBackOnNo = stepBackOnNo;
  questionFlash = flash;
  questionDarkFlash = darkFlash;
  questionSoundSwitch = soundSwitch;
  questionYesSound = nullptr;
  i32 width = 0, lines = 0;
  Fonts* fonts = game ? game->fonts : nullptr;
  if (fonts) {
    fonts->Select(Fonts::kMedium, defaultMessageColour, textShadowColour);
    fonts->MeasureWrapped(this->question.CStr(), ViewBoxLayout::kQuestionWrap, &width, &lines);
  }
  questionBox = ViewBoxLayout::Question(width, lines, fonts ? fonts->LineHeight() : 0);
  // The soft keys now read "yes" and "no".
  DrawSoftKeys();
}

void AdventureScreen::SetQuestionYesSound(Sound* sound) { questionYesSound = sound; }

void AdventureScreen::SetQuestionYesSoundSlot(u32 slot) {
  SetQuestionYesSound(slot < (u32)kSoundSlots ? sounds[slot] : nullptr);
}

void AdventureScreen::DrawQuestion() {
  if (!game) return;
  const ViewBoxLayout& box = questionBox;
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  Fonts* fonts = game->fonts;
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, defaultMessageColour, textShadowColour);
  fonts->DrawCentred(box.x + 8, box.y + 8, box.x + box.width - 8, box.y + box.height - 4, question.CStr(), 0, nullptr,
                     nullptr);
}

void AdventureScreen::AnswerYes() {
  questionUp = 0;
  if (game) game->tickHold = 0;
  // The map change may land on a cell that asks again, which replaces the
  // question's target while the change still reads its name: it works on
  // a copy.
  const String target(questionTarget);
  // The stairs' sound belongs to a trip that happens: none for a place no
  // cell shows, where the party stays.
  ChangeMapWithSound(target.CStr(), questionFlash, questionDarkFlash, questionSoundSwitch, questionYesSound);
}

void AdventureScreen::AnswerNo() {
  questionUp = 0;
  if (game) game->tickHold = 0;
  if (questionStepBackOnNo)
    StepBack();
  else
    Draw();
}

u32 AdventureScreen::HandleQuestionKey(u32 key) {
  if (!questionUp) return 0;
  if (key == kKeySoftLeft) {
    AnswerYes();
    return 1;
  }
  if (key == kKeySoftRight) {
    AnswerNo();
    return 1;
  }
  return 0;
}
