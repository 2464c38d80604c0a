// The message bar: the one notice at the bottom of the view that stays
// until the player acts. Showing lays the text out at once; the view's
// paint draws it.
#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "mapobjects/MapObject.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

namespace {

// Scripts write amounts of gold as "\g"; the font's coin sign is
// character 9.
const char kCoinSignEscape[] = "\\g";
const char kCoinSign[] = "\x09";

}  // namespace

void AdventureScreen::ShowMessage(const char* text, ColourValue colour) {
  if (!text || !*text) {
    // Hiding is no message: the "Nothing found." of a use that said
    // nothing still follows it.
    messageShown = 0;
    message.Clear();
    return;
  }
  messageColour = colour;
  message.Assign(text);
  message.ReplaceAll(kCoinSignEscape, kCoinSign);
  i32 width = 0, lines = 0;
  Fonts* fonts = game ? game->fonts : nullptr;
  if (fonts) {
    fonts->Select(Fonts::kMedium, colour, textShadowColour);
    // A word wider than the bar's line (a member's name, an add-on's
    // title) goes on by characters on the next line: the font's wrapping
    // would lay it out with the rest of the message as one line, past the
    // bar's edge.
    String cut;
    fonts->CutWideWords(message.CStr(), ViewBoxLayout::kMessageBarWrap, cut);
    message.Assign(cut);
    fonts->MeasureWrapped(message.CStr(), ViewBoxLayout::kMessageBarWrap, &width, &lines);
  }
  messageBar = ViewBoxLayout::MessageBar(width, lines, fonts ? fonts->LineHeight() : 0);
  messageShown = 1;
  ++messagesShown;
}

void AdventureScreen::ShowMessageDefault(const char* text) { ShowMessage(text, defaultMessageColour); }

void AdventureScreen::ShowNothingDone(const MapObject* object, u32 messagesBefore) {
  if (!object || messagesShown != messagesBefore) return;
  const char* text = object->NothingDoneText();
  if (text) ShowMessageDefault(text);
}

void AdventureScreen::DrawMessageBar() {
  if (!messageShown || message.IsEmpty() || !game) return;
  const ViewBoxLayout& box = messageBar;
  // The frame is open downward and reaches the bottom of the view; a bar
  // taller than the view reaches as far as the bar.
  const i32 bottom = box.height <= kViewHeight ? kViewHeight : box.height;
  game->DrawFramedBox(box.x - 3, box.y - 3, box.width + 6, bottom - box.y - 3, 0);
  Fonts* fonts = game->fonts;
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, messageColour, textShadowColour);
  fonts->DrawCentred(box.x + 5, box.y + 6, box.x + box.width - 5, box.y + box.height - 4, message.CStr(), 0, nullptr,
                     nullptr);
}

u64 AdventureScreen::MessageBarOrStatusKey() {
  if (!messageShown) return DrawingMemo::Mix(StatusAreaKey(), 0);
  u64 key = DrawingMemo::Mix(1, messagesShown);
  key = DrawingMemo::Mix(key, messageColour);
  for (const char* at = message.CStr(); at && *at; ++at) key = DrawingMemo::Mix(key, (u8)*at);
  return key;
}

// Every view update draws the bar or the status area over the view; when
// nothing under it was drawn since and it shows the same, the frame holds
// it already.
void AdventureScreen::DrawMessageBarOrStatusArea() {
  Canvas* canvas = game ? game->canvas : nullptr;
  const u64 key = MessageBarOrStatusKey();
  if (barOrStatusDrawn.StillShown(canvas, key)) return;
  barOrStatusDrawn.Begin(canvas);
  if (messageShown)
    DrawMessageBar();
  else
    DrawStatusArea();
  barOrStatusDrawn.End(canvas, key);
}
