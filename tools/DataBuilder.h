#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/Types.h"

class GameCore;

// The largest source file (a map, world.txt, the scramble pad) the builder
// reads: far above any real one, and a refusal instead of eating memory.
constexpr size_t kMaxSourceFileBytes = size_t(16) << 20;

// Collects the records of one database by id and writes them with the
// game's own PalmDatabaseWriter, in id order so every build gives the same
// file. Two records under one id are refused: the second would never be
// found, and a silent loss of art is worse than a failed build.
class DataBuilder {
 public:
  // 1 when the id was free; otherwise 0 and a message naming both records.
  int Add(u16 id, const std::vector<u8>& bytes, const char* what);
  int Has(u16 id) const { return records_.count(id) != 0; }
  const std::vector<u8>* Find(u16 id) const;
  size_t Count() const { return records_.size(); }

  // Writes the database (name, type and creator as the header keeps them)
  // to path; 1 when it is on the disk.
  int Write(GameCore* game, const char* path, const char* name, const char* type, const char* creator) const;

 private:
  struct Record {
    std::vector<u8> bytes;
    std::string what;
  };
  std::map<u16, Record> records_;
};

// A GameCore with only a FileSystem, which is all the database reader and
// writer need; names with a '/' are used as given. Delete it when done.
GameCore* NewToolGame();
