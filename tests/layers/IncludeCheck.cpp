#include "IncludeCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const char* const kLayers[] = {"kit", "platform", "core", "content", "mapobjects", "adventure", "screens", "app"};
// The world's code (core, content, mapobjects) is one layer for its .cpp
// files, which reach each other; up to its last folder a .cpp reaches the
// screens only through their services in core.
constexpr int kLastWorldLayer = 4;
// The adventure and conversation screens find the others only through the
// screen factory in core, never by including them.
constexpr int kAdventureLayer = 5;
constexpr int kLayerCount = sizeof(kLayers) / sizeof(kLayers[0]);
constexpr int kNoLayer = -1;

int LayerOf(const std::string& folder) {
  for (int i = 0; i < kLayerCount; ++i)
    if (folder == kLayers[i]) return i;
  return kNoLayer;
}

// The path of a line `#include "PATH"` (spaces allowed around # and
// include); empty for any other line.
std::string IncludedPath(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || line[at] != '"') return "";
  size_t end = line.find('"', at + 1);
  if (end == std::string::npos) return "";
  return line.substr(at + 1, end - at - 1);
}

// Why a file of layer `from` may not include `path`; empty when it may.
std::string Fault(int from, bool header, const std::string& path) {
  const size_t slash = path.find('/');
  if (slash == std::string::npos) return "";  // a file beside the includer
  const std::string folder = path.substr(0, slash);
  const int to = LayerOf(folder);
  const std::string self = kLayers[from];
  if (to == kNoLayer) return "includes \"" + path + "\", which is in no source folder";
  if (to <= from) return "";
  if (from == 0) return "includes \"" + path + "\": kit may include only kit";
  if (from == 1) return "includes \"" + path + "\": platform may include only platform and kit";
  if (header)
    return "includes \"" + path + "\": a " + self + " header may not include a later folder's (" + folder +
           "); name it by forward declaration";
  if (from <= kLastWorldLayer && to > kLastWorldLayer)
    return "includes \"" + path +
           "\": the world's code (core, content, mapobjects) reaches the screens only "
           "through their services in core";
  if (from == kAdventureLayer)
    return "includes \"" + path + "\": the adventure screens reach the other screens only through the screen factory "
           "in core";
  return "";
}

void CheckFile(const fs::path& root, const fs::path& file, int layer, std::vector<std::string>& faults) {
  const bool header = file.extension() == ".h";
  std::ifstream in(file, std::ios::binary);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string path = IncludedPath(line);
    if (path.empty()) continue;
    const std::string why = Fault(layer, header, path);
    if (!why.empty())
      faults.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) + ": " + why);
  }
}

}  // namespace

std::vector<std::string> FindIncludeFaults(const std::string& root) {
  std::vector<fs::path> files[kLayerCount];
  for (int layer = 0; layer < kLayerCount; ++layer) {
    const fs::path folder = fs::path(root) / kLayers[layer];
    std::error_code error;
    if (!fs::is_directory(folder, error)) continue;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const fs::path& file = it->path();
      if (it->is_regular_file(error) && (file.extension() == ".h" || file.extension() == ".cpp"))
        files[layer].push_back(file);
    }
    std::sort(files[layer].begin(), files[layer].end());
  }
  std::vector<std::string> faults;
  for (int layer = 0; layer < kLayerCount; ++layer)
    for (const fs::path& file : files[layer]) CheckFile(fs::path(root), file, layer, faults);
  return faults;
}
