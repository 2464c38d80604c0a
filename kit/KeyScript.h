#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// The key script of a headless run, one command a line:
//   wait N      N ticks of 30 ms virtual time
//   press KEY   key down, then key up
//   down KEY / up KEY
//   shot NAME   writes the last presented frame as SHOTS/NAME.png
//   quit
// KEY is a digit or one of up, down, left, right, action, back, soft1, soft2,
// star, pound, and screenshot (the desktop's F12). A word starting with '#' begins a comment to the end of the
// line; blank lines are skipped, and so is a UTF-8 byte-order mark at the
// start. The format is the driver of every end-to-end test: keep it stable.
struct KeyCommand {
  enum Kind { Wait, Press, Down, Up, Shot, Quit } kind = Wait;
  uint32_t value = 0;  // ticks for Wait, a kit::VirtualKey for key commands
  std::string name;    // for Shot
  int line = 0;
};

class KeyScript {
 public:
  // Parses text; 0 and an error naming the line when a line is malformed.
  int Parse(const std::string& text, const std::string& sourceName);
  // Reads a file of at most 1 MB; 0 and an error naming the file and the
  // reason when it can't be read.
  int Load(const char* path);
  const std::vector<KeyCommand>& commands() const { return commands_; }
  const std::string& error() const { return error_; }

  // The virtual key of a script key name; 0 when there is none.
  static uint32_t KeyFromName(const std::string& name);

 private:
  std::vector<KeyCommand> commands_;
  std::string error_;
};

}  // namespace kit
