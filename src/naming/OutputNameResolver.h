#pragma once

#include <string>

class DosNamespace;
class NamingHost;
class SettingsStore;

// Naming modes as stored under Filename/Mode; any other value acts as FindFreeNumber.
enum class NamingMode { FindFreeNumber = 0, Ask = 1, Overwrite = 2 };

// The output path (a DOS path) for the input file `name` (bare, upper-cased) of the host's
// folder, or the empty text when no free name exists. Reads Ext, OutDir and Mode on every call.
std::string ResolveOutputPath(const std::string& name, NamingHost& host,
                              const SettingsStore& store, const DosNamespace& dos);
