#pragma once

#include <string>

class SettingsStore;

// Converts the text read from one open descriptor to another with the settings' clean-ups and
// the word list, as a run converts a file: the filter of a pipeline (`morvane --convert -`).
// Takes both descriptors over and closes them. Read and write errors throw std::system_error
// naming standard input or standard output.
void FilterStream(int input, int output, const SettingsStore& store,
                  const std::string& wordListHostPath);
