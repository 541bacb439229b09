#pragma once

#include <string>

struct DecideSettings;
class HyphenForms;
class SettingsStore;

// Converts the text read from one open descriptor to another with the settings' clean-ups, the
// word list and the hyphen forms, as a run converts a file: the filter of a pipeline
// (`morvane --convert -`). In the vocabulary mode, which needs a counts file here, the stream
// is decided by the counts and the dictionary, as it has no words counted of its own.
// Takes both descriptors over and closes them. Read and write errors throw std::system_error
// naming standard input or standard output; see DecidingRun for the counts file's and the
// dictionary's.
void FilterStream(int input, int output, const SettingsStore& store,
                  const std::string& wordListHostPath, const DecideSettings& decide,
                  const HyphenForms& forms);
