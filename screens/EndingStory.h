#pragma once

// The story the ending types out once the game is won, one text per page.
constexpr int kEndingPageCount = 3;
extern const char* const kEndingPages[kEndingPageCount];
