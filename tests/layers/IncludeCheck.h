#pragma once
#include <string>
#include <vector>

// The source folders in layer order. kit uses only itself; platform only
// itself and kit; a header of any folder includes only headers of its own
// folder or earlier ones, and names later ones by forward declaration. A
// .cpp of the world's code (core, content, mapobjects) includes nothing of
// the screens' folders either: it reaches them through their services in
// core. A .cpp of adventure or screens may include the other, and app (the
// program's entry) anything.
//
// Reads every #include "..." of the .h and .cpp files under root/FOLDER for
// each source folder and returns one line per include that breaks those
// rules, as "FILE:LINE: message" with FILE relative to root, in file and
// line order. An include without a folder names a file beside the includer.
std::vector<std::string> FindIncludeFaults(const std::string& root);
