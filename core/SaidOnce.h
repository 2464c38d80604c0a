#pragma once
#include <set>
#include <string>

// The lines the running program has said on stderr that it tells only
// once: what the game finds again and again (an add-on left out, at every
// new game and load; a save that can't be kept aside, at the title and
// again at the end). It belongs to the game object, so a new game object
// (the next run, the next test) starts with nothing said.
class SaidOnce {
 public:
  // Writes the line (with its newline) to stderr unless it was said before.
  void Say(const char* line);
  // Forgets every line said.
  void Clear() { said_.clear(); }

 private:
  std::set<std::string> said_;
};
