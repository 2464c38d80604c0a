#pragma once
#include <string>
#include <utility>
#include <vector>

// Changes to the environment a program runs in: each name set to its value,
// or removed when the value is null.
typedef std::vector<std::pair<std::string, const char*>> EnvironmentChanges;

// Runs a program of the build (bin/NAME) with arguments, waits for it and
// returns its exit status (-1 when it could not run or did not exit by
// itself); its output goes to outputPath when one is given. A program still
// running after timeoutSeconds is killed, so a run that hangs fails its
// test instead of stopping the suite.
int RunProgram(const std::string& name, const std::vector<std::string>& arguments,
               const std::string& outputPath = "", const EnvironmentChanges& environment = {},
               int timeoutSeconds = 60);
// The same for a program that runs until it is told to stop (a window): it
// is sent SIGTERM after stopAfterSeconds (0: never).
int RunProgramAndStop(const std::string& name, const std::vector<std::string>& arguments, int stopAfterSeconds,
                      const std::string& outputPath = "", const EnvironmentChanges& environment = {},
                      int timeoutSeconds = 60);
// The same with its standard output a pipe whose reading end is closed (a
// launcher that dropped it, `varnok | true`) and its standard error into
// errorPath. SIGPIPE is at its default in the program, whatever the test's
// own is, so a write to the pipe ends it unless it ignores the signal.
int RunProgramWithClosedOutput(const std::string& name, const std::vector<std::string>& arguments,
                               const std::string& errorPath, int timeoutSeconds = 60);
std::string ReadText(const std::string& path);
// The first line of a file, without its newline.
std::string FirstLine(const std::string& path);
