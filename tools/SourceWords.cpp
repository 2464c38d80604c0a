/*
 * Splits lines of a text source into words and converts text to trimmed strings and range-checked
 * numbers. The functions keep no state between calls, and those that can fail return 1 for success
 * and 0 for failure.
 */
#include "tools/SourceWords.h"

#include <cctype>
#include <cstdlib>

int SplitLine(const std::string& line, std::vector<Word>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (isspace((unsigned char)c)) {
      ++i;
      continue;
    }
    // A # outside quotes ends the line, even right after a word.
    if (c == '#') break;
    Word word;
    if (c == '"') {
      word.quoted = 1;
      ++i;
      for (;;) {
        if (i >= line.size()) {
          error = "a text has no closing quote";
          return 0;
        }
        char t = line[i++];
        if (t == '"') break;
        // A backslash takes the next character literally, so \" does not close the text.
        if (t == '\\' && i < line.size()) t = line[i++];
        word.text += t;
      }
      // A category counts only when the colon directly follows the closing quote.
      if (i < line.size() && line[i] == ':') {
        ++i;
        while (i < line.size() && !isspace((unsigned char)line[i]) && line[i] != '#') word.category += line[i++];
      }
    } else {
      while (i < line.size() && !isspace((unsigned char)line[i]) && line[i] != '#') word.text += line[i++];
    }
    words.push_back(word);
  }
  return 1;
}

std::string TrimRight(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && isspace((unsigned char)text[end - 1])) --end;
  return text.substr(0, end);
}

std::string Trim(const std::string& text) {
  std::string right = TrimRight(text);
  size_t start = 0;
  while (start < right.size() && isspace((unsigned char)right[start])) ++start;
  return right.substr(start);
}

int ParseNumber(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return 0;
  // States are bit fields, easier read in hexadecimal: "0x3E". A leading
  // zero alone stays decimal.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  long parsed = strtol(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  // Text left over after the digits fails, so 12a is refused. On failure value keeps what it held.
  if (*end || parsed < low || parsed > high) return 0;
  value = parsed;
  return 1;
}
