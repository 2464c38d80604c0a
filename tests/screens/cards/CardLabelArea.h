#pragma once
#include "platform/Image.h"
#include "screens/cards/CardScreenRules.h"
#include "support/DrawnText.h"

// How far a label may run over its card's sides: the labels' widest words
// are wider than a card (the quirks list them).
constexpr i32 kLabelSpill = 11;

// Where the label of a card whose face stands at `at` may show: under the
// picture's lowest frame row `pictureFoot`, above the card's bottom edge
// and no further over its sides than the widest words run.
inline TextBox LabelArea(CardPoint at, i32 pictureFoot, const Image& cardImage) {
  return {at.x - kLabelSpill, pictureFoot + 1, at.x + cardImage.width + kLabelSpill, at.y + cardImage.height - 1};
}
