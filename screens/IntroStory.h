#pragma once

// The story the intro types out before a new game, one text per page.
constexpr int kIntroPageCount = 7;
extern const char* const kIntroPages[kIntroPageCount];
