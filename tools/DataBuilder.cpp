/*
 * Keeps one database's records in a map ordered by id, refuses an id already taken, and passes
 * them in that order to the palm database writer, which needs the core that NewToolGame makes.
 */
#include "tools/DataBuilder.h"

#include <cstdio>

#include "core/GameCore.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabaseWriter.h"

int DataBuilder::Add(u16 id, const std::vector<u8>& bytes, const char* what) {
  auto found = records_.find(id);
  if (found != records_.end()) {
    fprintf(stderr, "varnok-databuild: record %u (%s) is already taken by %s\n", id, what ? what : "?",
            found->second.what.c_str());
    return 0;
  }
  records_[id] = Record{bytes, what ? what : ""};
  return 1;
}

// The pointer leads into the builder's own map; adding further records leaves it valid, but it
// must not outlive the builder.
const std::vector<u8>* DataBuilder::Find(u16 id) const {
  auto found = records_.find(id);
  return found == records_.end() ? nullptr : &found->second.bytes;
}

int DataBuilder::Write(GameCore* game, const char* path, const char* name, const char* type,
                       const char* creator) const {
  PalmDatabaseWriter writer;
  writer.Init(game);
  writer.Begin(name, type, creator, 0);
  for (const auto& [id, record] : records_) writer.AddRecord(id, record.bytes.data(), (u32)record.bytes.size());
  if (writer.Write(path)) return 1;
  fprintf(stderr, "varnok-databuild: could not write %s\n", path);
  return 0;
}

GameCore* NewToolGame() {
  GameCore* game = new GameCore;
  game->fileSystem = new FileSystem;
  game->fileSystem->Init(game);
  return game;
}
