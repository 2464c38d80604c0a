#include "screens/EndingStory.h"

// Mersant Thessil, free and on the throne, speaks to the party; the last
// page leads to the choice of reward under its two pictures, and is kept
// to six lines so that the prompt under it at row 170 covers none of it.
const char* const kEndingPages[kEndingPageCount] = {
    "Mersant Thessil thanks you: his brother is defeated, the throne is won at last, and under his rule the "
    "world of Calvero will be rich and full of colours again.",
    "In gratitude you may name your reward: to become one of the greatest commanders this land has known, or "
    "the master of great magic forces, as the brothers once were.",
    "Choose wisely, he warns, for the choice will shape your future. The source of the evil power is gone with "
    "Sohl, but the world is not yet wholly free of it.",
};
