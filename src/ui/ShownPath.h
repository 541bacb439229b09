#pragma once

#include <string>

class DosNamespace;

// A path as the form shows it: a host path in its DOS form where a drive holds it; a DOS path,
// or a host path on no drive, as it is.
std::string ShownPath(const DosNamespace& dos, const std::string& path);
