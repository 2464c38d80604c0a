#pragma once
#include "platform/Types.h"

class Item;
struct ItemSource;

// The game's item catalogue as the builder needs it: to tell which kinds
// and variants exist and what an item of the world sources holds where
// the source says nothing (its variant's colour, a scroll's spell).
// Built once, on first use, without game data.

// The variants kind has; 0 for a kind that does not exist.
int ItemVariantCount(int kind);
// A new item as the source describes it (kind and variant must exist);
// the caller deletes it.
Item* NewSourceItem(const ItemSource& source);
