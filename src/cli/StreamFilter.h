#pragma once

#include <string>

class HyphenForms;
class SettingsStore;

// Converts the text read from one open descriptor to another with the settings' clean-ups, the
// word list and the hyphen forms, as a run converts a file: the filter of a pipeline
// (`morvane --convert -`).
// Takes both descriptors over and closes them. Read and write errors throw std::system_error
// naming standard input or standard output.
void FilterStream(int input, int output, const SettingsStore& store,
                  const std::string& wordListHostPath, const HyphenForms& forms);
