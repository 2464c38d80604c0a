// The boxes that hold the game over the view until they are answered: the
// question box, the message box and the travel list. A paint refreshes the view under an
// open box as if it were closed, then draws the box again.
#include "adventure/AdventureScreen.h"

u32 AdventureScreen::OpenViewBox() const {
  if (viewBoxHidden) return kNoBox;
  if (questionUp) return kQuestionBox;
  if (messageBoxUp) return kMessageBox;
  if (travelListUp) return kTravelListBox;
  return kNoBox;
}

void AdventureScreen::CloseViewBoxes() {
  questionUp = 0;
  question.Clear();
  questionTarget.Clear();
  questionYesSound = nullptr;
  messageBoxUp = 0;
  messageBoxText.Clear();
  messageBoxPages.Clear();
  ForgetTravelList();
  viewBoxHidden = 0;
}

void AdventureScreen::SetViewBoxHidden(u32 box, u32 hidden) { viewBoxHidden = box != kNoBox && hidden ? 1 : 0; }

void AdventureScreen::DrawViewBox(u32 box) {
  if (box == kQuestionBox)
    DrawQuestion();
  else if (box == kMessageBox)
    DrawMessageBox();
  else if (box == kTravelListBox)
    DrawTravelList();
}
