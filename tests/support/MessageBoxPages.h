#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

class PlayDriver;

// The frame is the one a fresh paint of the adventure screen draws: what a
// key changed was drawn.
::testing::AssertionResult ShowsAFreshPaint(PlayDriver& driver);

// The pages of the adventure screen's message box as the player turns them
// with the action key, each read from the drawn frame: the frame is a
// fresh paint as the box first stands and after every key, so a page
// turned but never drawn shows; every pixel of a page's text lies inside
// its box and above the party's panel, and all of its ink is shown. The
// box is closed after the last page.
std::vector<std::string> ReadMessageBoxPages(PlayDriver& driver);
