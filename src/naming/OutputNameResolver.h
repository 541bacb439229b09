#pragma once

#include <string>

class DosNamespace;
class ListedInputs;
class NamingHost;
class SettingsStore;

// Naming modes as stored under Filename/Mode; any other value acts as FindFreeNumber.
enum class NamingMode { FindFreeNumber = 0, Ask = 1, Overwrite = 2 };

// The output chosen for one input.
struct OutputName {
    std::string path;       // a DOS path; empty when no name is free (the host has been told)
    bool replaces = false;  // the name is taken, and the user chose to overwrite what holds it
};

// The output name for the input file `name` (bare, upper-cased) of the host's folder. Reads
// Ext, OutDir and Mode on every call.
//
// The candidates are the output folder (OutDir, else the host's folder) + the base name (up to
// the first dot) + Ext, then + .000 to .999. OutDir is a DOS folder ("D:\OUT\"), upper-cased, or
// an absolute host folder ("/srv/out"), taken through the drive map as it is spelled. A
// candidate is taken when anything holds its name: a file, a folder, a link (dangling or not),
// a pipe. When all numbers are taken the host beeps and shows a message.
//
// Existing files are safe:
// - A file the run has listed as an input is never returned to be replaced, however its name
//   is reached (overwriting by mode or by answer, a changed extension, a link): the name is
//   numbered instead, and the host is told.
// - Only a file or a link is overwritten; a name held by anything else is numbered.
// - A changed extension that names another existing file asks again about that name, so an
//   existing file is replaced only when the user answers Overwrite for it.
OutputName ResolveOutputPath(const std::string& name, NamingHost& host, const SettingsStore& store,
                             const DosNamespace& dos, const ListedInputs& inputs);
