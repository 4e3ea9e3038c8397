#pragma once

#include <optional>
#include <string>
#include <vector>

namespace splurge {

// Save maintenance without starting the game, on the data directory the game uses:
//   save export DIR    writes an export file of all save data into DIR; changes nothing in the data
//                      directory
//   save import FILE   replaces all save data by an export file in one step (a bad file changes
//                      nothing)
//   save wipe --yes    deletes all save data of both back-ends, and with it the whole preference store
// `args` is the command as CommandLine::command holds it; the leading "save" may be left out. A data
// directory that does not exist is refused and not created; one in use by a game or another command
// (see DataDirectoryLock) is refused too, and nothing is done.
// Prints a one-line result to stdout; returns 0 on success, 1 when the operation failed and 2 on a
// usage error. No Engine may exist when it is called: it runs one of its own.
// `clock` (Unix seconds) stands for "now" in set-aside names and export file names, as --clock does.
int RunSaveCommand(const std::vector<std::string>& args, const std::string& dataDir,
                   std::optional<double> clock = std::nullopt);

}  // namespace splurge
