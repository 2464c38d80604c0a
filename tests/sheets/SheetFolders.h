#pragma once
#include <string>

// Where varnok-sheets writes: the contact sheets kept in docs/, and a
// folder of loose files (each sound as a .wav, each interface picture as a
// PNG) to listen to and look at, which may be unset.
struct SheetFolders {
  std::string sheets;
  std::string loose;
};

const SheetFolders& Folders();

// The path of the sheet called name in the sheets' folder.
std::string SheetPath(const char* name);
