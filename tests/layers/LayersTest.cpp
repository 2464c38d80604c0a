/*
 * Runs the include checker twice: over the real source folders, where it must find nothing, and
 * over a small tree written to a temporary folder, where it must find exactly the listed faults.
 * The second run shows that an empty result from the first means something. Both go through
 * FindIncludeFaults, which returns one line of text per forbidden include.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "IncludeCheck.h"
#include "support/TempDir.h"

namespace {

// The tree as it stands keeps its layers. Each fault names file and line.
TEST(Layers, TheSourceFoldersIncludeOnlyWhatTheirLayerMayUse) {
  // The root must directly hold kit, platform and the other layer folders, because
  // FindIncludeFaults skips a layer folder it doesn't find.
  const std::vector<std::string> faults = FindIncludeFaults(VARNOK_SOURCE_DIR);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_TRUE(faults.empty());
}

// One file of the sample tree. The first folder of path decides its layer, and text is written
// byte for byte, so the line numbers in the expected faults count its newlines.
struct SourceFile {
  const char* path;
  const char* text;
};

// A small tree in which only the marked lines break a rule.
const SourceFile kTree[] = {
    {"kit/Backend.h", "#pragma once\n#include \"kit/Keys.h\"\n#include <cstdint>\n"},
    {"kit/Keys.h", "#pragma once\n#include \"Sibling.h\"\n"},
    {"kit/Files.cpp", "#include \"kit/Files.h\"\n\n#include \"platform/Blob.h\"\n"},  // line 3
    {"platform/Canvas.cpp",
     "#include \"platform/Canvas.h\"\n"
     "\n"
     "// #include \"core/GameCore.h\" in a comment is no include\n"
     "#include \"kit/Backend.h\"\n"
     "#  include   \"core/GameCore.h\"\n"},  // line 5
    {"platform/Tools.h", "#include \"tools/Helper.h\"\n"},  // line 1
    {"core/Screen.h", "#pragma once\n#include \"platform/Canvas.h\"\n#include \"screens/Title.h\"\n"},  // 3
    {"core/GameCore.cpp", "#include \"screens/Title.h\"\n#include \"adventure/View.h\"\n"},  // lines 1, 2
    {"mapobjects/Lever.cpp", "#include \"core/Map.h\"\n#include \"adventure/View.h\"\n"},  // line 2
    {"content/Spells.cpp", "#include \"app/Main.h\"\n"},  // line 1
    {"adventure/View.cpp", "#include \"screens/Title.h\"\n"},  // line 1
    {"core/Party.cpp", "#include \"content/Items.h\"\n#include \"mapobjects/Door.h\"\n"},
    {"screens/Inn.cpp", "#include \"adventure/View.h\"\n"},
    {"app/Main.cpp", "#include \"screens/Title.h\"\n#include \"tools/Helper.h\"\n"},  // line 2
    {"content/Items.h", "#include \"core/Map.h\"\n#include \"platform/Blob.h\"\n"},
    {"screens/character/Page.h", "#include \"screens/Title.h\"\n#include \"adventure/View.h\"\n"},
    {"mapobjects/Door.h", "#include \"adventure/View.h\"\n"},  // line 1
    {"mapobjects/notes.txt", "#include \"screens/Title.h\"\n"},
};

TEST(Layers, EachUpwardIncludeIsNamedByFileAndLine) {
  TempDir dir;
  for (const SourceFile& file : kTree) {
    const std::filesystem::path path = std::filesystem::path(dir.path()) / file.path;
    // Files share folders, and a folder that already exists is no error here. The stream below
    // wouldn't create a missing one.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // check reads it.
    std::ofstream(path, std::ios::binary) << file.text;
  }
  // Faults come in layer order and then by sorted path, whatever the order of kTree:
  // content/Spells.cpp follows core/Screen.h because content is layer 3 and core layer 2. The
  // wording repeats that of Fault in IncludeCheck.cpp, so the two must change together.
  const std::vector<std::string> expected = {
      "kit/Files.cpp:3: includes \"platform/Blob.h\": kit may include only kit",
      "platform/Canvas.cpp:5: includes \"core/GameCore.h\": platform may include only platform and kit",
      "platform/Tools.h:1: includes \"tools/Helper.h\", which is in no source folder",
      "core/GameCore.cpp:1: includes \"screens/Title.h\": the world's code (core, content, mapobjects) reaches "
      "the screens only through their services in core",
      "core/GameCore.cpp:2: includes \"adventure/View.h\": the world's code (core, content, mapobjects) reaches "
      "the screens only through their services in core",
      "core/Screen.h:3: includes \"screens/Title.h\": a core header may not include a later folder's (screens); "
      "name it by forward declaration",
      "content/Spells.cpp:1: includes \"app/Main.h\": the world's code (core, content, mapobjects) reaches "
      "the screens only through their services in core",
      "mapobjects/Door.h:1: includes \"adventure/View.h\": a mapobjects header may not include a later "
      "folder's (adventure); name it by forward declaration",
      "mapobjects/Lever.cpp:2: includes \"adventure/View.h\": the world's code (core, content, mapobjects) "
      "reaches the screens only through their services in core",
      "adventure/View.cpp:1: includes \"screens/Title.h\": the adventure screens reach the other screens only "
      "through the screen factory in core",
      "app/Main.cpp:2: includes \"tools/Helper.h\", which is in no source folder",
  };
  // Comparing whole lists also proves the unmarked entries pass: core/Party.cpp may reach layers 3
  // and 4 as a .cpp of the world's code, and notes.txt is passed over for its extension.
  EXPECT_EQ(FindIncludeFaults(dir.path()), expected);
}

}  // namespace
