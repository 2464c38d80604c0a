// varnok-sheets: writes the contact sheets of the art kept in docs/ from
// the built data, and with a second folder the sounds and the interface
// pictures as loose files. Each writer is a gtest case, so it shares the
// tests' fixtures and stops with a message at the first thing missing;
// the program is no test and CTest never runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "SheetFolders.h"

namespace {

SheetFolders folders;

// The writers of loose files, run only when their folder is given.
const char kLooseWriters[] = "SoundFiles.*:InterfacePictureFiles.*";

}  // namespace

const SheetFolders& Folders() { return folders; }

std::string SheetPath(const char* name) { return folders.sheets + "/" + name; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2 || argc > 3 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: varnok-sheets SHEETS_FOLDER [LOOSE_FOLDER] [--gtest_filter=...]\n"
                 "  writes the contact sheets into SHEETS_FOLDER (the source's docs/), and with\n"
                 "  LOOSE_FOLDER every sound as a .wav and every interface picture as a PNG there\n");
    return 2;
  }
  folders.sheets = argv[1];
  if (argc == 3) {
    folders.loose = argv[2];
    std::error_code error;
    std::filesystem::create_directories(folders.loose, error);
  }
  if (folders.loose.empty()) {
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + kLooseWriters);
  }
  return RUN_ALL_TESTS();
}
