#pragma once

#include <string>

class DosNamespace;
class NamingHost;
class SettingsStore;

// Naming modes as stored under Filename/Mode; any other value acts as FindFreeNumber.
enum class NamingMode { FindFreeNumber = 0, Ask = 1, Overwrite = 2 };

// The output path (a DOS path) for the input file `name` (bare, upper-cased) of the host's
// folder, or the empty text when no free name exists. Reads Ext, OutDir and Mode on every call.
//
// The candidates are the output folder (OutDir upper-cased, else the host's folder) + the base
// name (up to the first dot) + Ext, then + .000 to .999. A candidate is taken when the DOS
// listing of exactly that path yields a file; hidden files, system files and folders of that
// name leave it free. When all numbers are taken the host beeps and shows a message.
//
// Two rules keep existing files safe:
// - The input itself is never returned, however it is reached (overwriting by mode or by the
//   user's answer, or a changed extension that names it): the name is numbered instead, so the
//   run never empties the file it is about to read.
// - A changed extension that names another existing file is not taken blindly: the question is
//   asked again about that name, so an existing file is replaced only when the user answers
//   Overwrite for it.
std::string ResolveOutputPath(const std::string& name, NamingHost& host, const SettingsStore& store,
                              const DosNamespace& dos);
