#pragma once
#include <string>

namespace kit {

// The folder the program reads its data from, ending with '/': the folder
// of the executable unless SetProgramFolder replaced it (--data DIR).
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// The settings file: $XDG_CONFIG_HOME/varnok/settings.ini, else
// ~/.config/varnok/settings.ini, unless SetSettingsPath replaced it.
std::string SettingsPath();
void SetSettingsPath(const std::string& path);

// Takes the single-instance lock in $XDG_RUNTIME_DIR (else /tmp). 1 when this
// process is the only windowed one; 0 when another instance holds it.
int AcquireSingleInstance(const char* name);

// Reports a start-up failure on stderr and, while the window backend has
// SDL video running, in a message box titled "Fatal Error" (never in a
// headless run, where nobody could close it).
void ShowFatalError(const char* message);

}  // namespace kit
