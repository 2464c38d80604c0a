#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

class PlayDriver;

// The frame is the one a fresh paint of the adventure screen draws: what a
// key changed was drawn.
::testing::AssertionResult ShowsAFreshPaint(PlayDriver& driver);

// The pixels of text a fresh paint of the adventure screen shows over the
// view (above the party's panel) outside the message box's frame: with the
// box up, the text of anything under it that the box does not cover.
int TextOverTheViewOutsideTheBox(PlayDriver& driver);
// The places where the line stands whole, on one line, inside the
// adventure screen's message box as a whole paint draws it.
size_t PlacesInTheMessageBox(PlayDriver& driver, const std::string& line);

// The pages of the adventure screen's message box as the player turns them
// with the action key, each read from the drawn frame: the frame is a
// fresh paint as the box first stands and after every key, so a page
// turned but never drawn shows; every pixel of a page's text lies inside
// its box and above the party's panel, and all of its ink is shown. The
// box is closed after the last page.
std::vector<std::string> ReadMessageBoxPages(PlayDriver& driver);

// A page as read, with the sounds that played as it came: the first
// page's since the driver's sound mark, a later one's with the key that
// turned to it.
struct ReadPage {
  std::string text;
  std::vector<std::string> sounds;
};
std::vector<ReadPage> ReadMessageBoxPagesAndSounds(PlayDriver& driver);
