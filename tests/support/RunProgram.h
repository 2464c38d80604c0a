#pragma once
#include <string>
#include <vector>

// Runs a program of the build (bin/NAME) with arguments, waits for it and
// returns its exit status (-1 when it could not run); its output goes to
// outputPath when one is given.
int RunProgram(const std::string& name, const std::vector<std::string>& arguments,
               const std::string& outputPath = "");
std::string ReadText(const std::string& path);
