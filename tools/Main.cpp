// varnok-databuild: writes the game's own data from the sources in data/,
// and lists what any database holds.
//
//   varnok-databuild --data DIR --out DIR   writes DIR/VarnokData.pdb, DIR/Varnok.pdb and the add-on world
//   varnok-databuild --list FILE.pdb        prints its records

#include <cstdio>
#include <cstring>
#include <string>

#include "core/GameCore.h"
#include "kit/Files.h"
#include "tools/DataBuilder.h"
#include "tools/DatabaseLister.h"
#include "tools/GameData.h"
#include "tools/WorldBuilder.h"
#include "tools/WorldLister.h"

namespace {

const char kUsage[] =
    "usage: varnok-databuild --data DIR --out DIR\n"
    "       varnok-databuild --list FILE.pdb\n"
    "  --data DIR --out DIR  build OUT/VarnokData.pdb, OUT/Varnok.pdb and OUT/Frostmere.pdb from the sources in DIR\n"
    "  --list FILE.pdb       print what a database holds, record by record\n"
    "  --help, -h            print this and exit\n";

int Usage() {
  fputs(kUsage, stderr);
  return 2;
}

int BuildGameData(GameCore* game, const char* dataDir, const char* outDir) {
  // Every source lives in the data folder: one line says it is not there.
  if (!kit::IsFolder(dataDir)) {
    std::string why = kit::ReadFailure(dataDir);
    fprintf(stderr, "varnok-databuild: the data folder %s: %s\n", dataDir, why.empty() ? "is not a folder" : why.c_str());
    return 1;
  }
  DataBuilder builder;
  if (!AddGameDataRecords(builder, dataDir)) return 1;
  std::string why;
  if (!kit::MakeOutputFolder(outDir, why)) {
    fprintf(stderr, "varnok-databuild: the output folder %s: %s\n", outDir, why.c_str());
    return 1;
  }
  std::string path = std::string(outDir) + "/VarnokData.pdb";
  if (!builder.Write(game, path.c_str(), "VarnokData", "data", "Varn")) return 1;
  // The demo world is written second: its scrambled texts use the pad the
  // game data now holds.
  return BuildWorld(game, dataDir, outDir) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* dataDir = nullptr;
  const char* outDir = nullptr;
  const char* listPath = nullptr;
  // Every option takes a value: the arguments come in pairs.
  for (int i = 1; i < argc; i += 2) {
    const char* arg = argv[i];
    if (!strcmp(arg, "--help") || !strcmp(arg, "-h")) {
      fputs(kUsage, stdout);
      return 0;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) return Usage();
    if (!strcmp(arg, "--data")) dataDir = value;
    else if (!strcmp(arg, "--out")) outDir = value;
    else if (!strcmp(arg, "--list")) listPath = value;
    else return Usage();
  }
  GameCore* game = NewToolGame();
  int status;
  if (listPath) status = ListDatabase(game, listPath, stdout) && ListWorld(game, listPath, stdout) ? 0 : 1;
  else if (dataDir && outDir) status = BuildGameData(game, dataDir, outDir);
  else status = Usage();
  delete game;
  return status;
}
