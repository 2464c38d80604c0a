#pragma once
#include <string>
#include <vector>

// The words of one line of a world source, and the numbers in them.

// A quoted text is one word (\" and \\ escape), and # outside quotes
// starts a comment.
struct Word {
  std::string text;
  int quoted = 0;
  std::string category;  // after a quoted kind name: "name":category
};

// 0 with the reason when a text has no closing quote.
int SplitLine(const std::string& line, std::vector<Word>& words, std::string& error);
std::string TrimRight(const std::string& text);
std::string Trim(const std::string& text);
// A whole decimal number within low..high.
int ParseNumber(const std::string& text, long low, long high, long& value);
