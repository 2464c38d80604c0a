#include "kit/KeyScript.h"

#include <initializer_list>
#include <vector>

#include "kit/Files.h"
#include "kit/Keys.h"

namespace kit {

namespace {

// Large enough for any run anyone will script, small enough that the
// virtual milliseconds (ticks x 30) can't overflow 32 bits.
constexpr uint32_t kMaxWaitTicks = 10000000;
// Far beyond any script anyone writes; a bigger file (or a device that never
// ends) is a mistake, not a script.
constexpr size_t kMaxScriptBytes = size_t(1) << 20;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of a line up to a word that starts with '#', which begins a
// comment running to the end of the line.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i < line.size() && line[i] == '#') break;
    size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A word from the file, fit to be shown in a message whatever bytes it holds.
std::string Printable(const std::string& word) {
  std::string shown;
  for (char c : word) {
    if (shown.size() >= 40) {
      shown += "...";
      break;
    }
    unsigned char u = static_cast<unsigned char>(c);
    shown += (u >= 32 && u < 127) ? c : '?';
  }
  return shown;
}

bool ParseTicks(const std::string& word, uint32_t& ticks) {
  if (word.empty() || word.size() > 9) return false;
  uint32_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > kMaxWaitTicks) return false;
  ticks = value;
  return true;
}

// Shot names become file names inside the shots folder, so they may not
// climb out of it or hide as dot files.
bool IsShotName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

uint32_t KeyScript::KeyFromName(const std::string& name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return kVkDigit0 + static_cast<uint32_t>(name[0] - '0');
  }
  struct Named {
    const char* name;
    uint32_t key;
  };
  static const Named kNames[] = {
      {"up", kVkUp},           {"down", kVkDown},         {"left", kVkLeft},
      {"right", kVkRight},     {"action", kVkAction},     {"back", kVkBack},
      {"soft1", kVkSoftLeft},  {"soft2", kVkSoftRight},   {"star", kVkStar},
      {"pound", kVkPound},     {"screenshot", kVkScreenshot},
  };
  for (const Named& named : kNames) {
    if (name == named.name) return named.key;
  }
  return kVkNone;
}

int KeyScript::Parse(const std::string& text, const std::string& sourceName) {
  commands_.clear();
  error_.clear();
  int lineNumber = 0;
  // Editors on some systems begin UTF-8 files with a byte-order mark.
  size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;

    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;

    // A message is put together by appending its pieces: a literal in
    // front of a string ("'" + word) trips a false -Wrestrict of g++ 12 in
    // optimised builds.
    auto fail = [&](std::initializer_list<std::string> pieces) {
      error_ = sourceName;
      error_ += ':';
      error_ += std::to_string(lineNumber);
      error_ += ": ";
      for (const std::string& piece : pieces) error_ += piece;
      commands_.clear();
      return 0;
    };

    const std::string& verb = words[0];
    KeyCommand command;
    command.line = lineNumber;
    size_t wantWords = 2;
    if (verb == "wait") {
      command.kind = KeyCommand::Wait;
      if (words.size() < 2) return fail({"wait needs a number of ticks"});
      if (!ParseTicks(words[1], command.value)) {
        return fail({"'", Printable(words[1]), "' is not a tick count (0 to ", std::to_string(kMaxWaitTicks), ")"});
      }
    } else if (verb == "press" || verb == "down" || verb == "up") {
      command.kind = verb == "press" ? KeyCommand::Press
                     : verb == "down" ? KeyCommand::Down
                                      : KeyCommand::Up;
      if (words.size() < 2) return fail({verb, " needs a key"});
      command.value = KeyFromName(words[1]);
      if (command.value == kVkNone) return fail({"unknown key '", Printable(words[1]), "'"});
    } else if (verb == "shot") {
      command.kind = KeyCommand::Shot;
      if (words.size() < 2) return fail({"shot needs a name"});
      if (!IsShotName(words[1])) {
        return fail({"'", Printable(words[1]), "' is not a shot name (letters, digits, '_', '-', '.')"});
      }
      command.name = words[1];
    } else if (verb == "quit") {
      command.kind = KeyCommand::Quit;
      wantWords = 1;
    } else {
      return fail({"unknown command '", Printable(verb), "'"});
    }
    if (words.size() > wantWords) {
      return fail({"unexpected '", Printable(words[wantWords]), "' after ", verb});
    }
    commands_.push_back(command);
  }
  return 1;
}

int KeyScript::Load(const char* path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadWholeFile(path, kMaxScriptBytes, bytes, why)) {
    commands_.clear();
    error_ = std::string(path ? path : "") + ": cannot be read: " + why;
    return 0;
  }
  return Parse(std::string(bytes.begin(), bytes.end()), path);
}

}  // namespace kit
