/*
 * Turns a passage's area text into a question box or an immediate map change. SplitAreaTarget does
 * the parsing, and AskOrTravel acts on the two strings it fills.
 */
#include "mapobjects/AreaTarget.h"

#include <cstring>

#include "core/AdventureServices.h"

void SplitAreaTarget(const char* text, String& target, String& question) {
  target.Clear();
  question.Clear();
  if (!text || !text[0]) return;
  const char* hash = std::strchr(text, '#');
  if (!hash) {
    target.Assign(text);
    return;
  }
  if (hash == text) return;
  // For "cave#Enter?" the '#' is at offset 4, so four characters go to the target.
  target.AppendN(text, (i32)(hash - text));
  question.Assign(hash + 1);
}

void AskOrTravel(AdventureServices* adventure, const char* text, u32 stepBackOnNo, u32 flash, u32 darkFlash,
                 u32 soundSwitch) {
  String target, question;
  SplitAreaTarget(text, target, question);
  if (!adventure || target.IsEmpty()) return;
  if (!question.IsEmpty())
    adventure->ShowQuestion(question.CStr(), target.CStr(), stepBackOnNo, flash, darkFlash, soundSwitch);
  else
    adventure->ChangeMap(target.CStr(), flash, darkFlash, soundSwitch);
}
