#pragma once

// One maps database: the main world or an add-on that lies beside it, with
// its maps and the current one. GameCore's world list owns the worlds. What a
// world holds and how it loads come with the world list; the class is whole
// already so that the list deletes a world through its full type and its
// destructor runs once it has one.
class World {
 public:
  World() = default;
  ~World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
};
