#pragma once
#include <string>

namespace kit {

// The folder the program reads its data from, ending with '/': the folder
// of the executable unless SetProgramFolder replaced it (--data DIR).
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// The folder of the executable itself, ending with '/', whatever --data said.
std::string ExecutableFolder();

// The settings file: DefaultSettingsPath() unless SetSettingsPath replaced it.
std::string SettingsPath();
void SetSettingsPath(const std::string& path);
// $XDG_CONFIG_HOME/varnok/settings.ini, else ~/.config/varnok/settings.ini.
std::string DefaultSettingsPath();

// The folder saved games (and screenshots) go in, ending with '/': the one
// SetSaveFolder gave at the start (--saves DIR, the desktop's data folder,
// a headless run's own); empty before that, when names without a folder
// are taken from the program folder.
std::string SaveFolder();
void SetSaveFolder(const std::string& folder);
// $XDG_DATA_HOME/varnok/, else ~/.local/share/varnok/; the program folder
// only for a user with no home at all.
std::string DefaultSaveFolder();

// Takes the single-instance lock NAME.lock in $XDG_RUNTIME_DIR, else in the
// user's own cache folder ($XDG_CACHE_HOME/varnok, else ~/.cache/varnok),
// never in a folder another user could hold it in. The lock is an open
// file lock, so it ends with its holder: a lock left by a crash never
// blocks a start. 1 when this process is the only windowed one; 0 when
// another instance holds it.
int AcquireSingleInstance(const char* name);

// Says why the program ends at its start (another game is running) on
// stderr and, where the window backend has SDL video running on a display
// the user sees, in a message box titled "Varnok" as well: a start from a
// desktop launcher shows nobody its stderr. Without such a display only
// stderr says it, and nothing waits. While the box is up, SIGINT, SIGTERM
// and SIGHUP end the process at once with status 1; after one of them came,
// no box is shown.
void ShowNotice(const char* message);

// Reports a start-up failure on stderr and, while the window backend has
// SDL video running, in a message box titled "Fatal Error" (never in a
// headless run, where nobody could close it); a stop signal ends it as it
// ends ShowNotice's box.
void ShowFatalError(const char* message);

}  // namespace kit
