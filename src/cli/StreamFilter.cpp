/*
 * Feeds one pair of descriptors through the same RunConversion that converts files. A stream has
 * neither a window to keep alive nor a next file, so the conversion gets a pump that does nothing
 * and a source of following inputs that is always empty. The word list and settings are loaded
 * before the conversion is built from them.
 */
#include "cli/StreamFilter.h"

#include "conversion/ConversionOptions.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/HyphenForms.h"
#include "decide/DecideSettings.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/FollowingInputs.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "run/RunConversion.h"

namespace {

// No window to keep alive between chunks.
class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

// One stream: no file follows it.
class NoFollowingInputs final : public FollowingInputs {
public:
    bool Open(std::size_t, TextReader&) override { return false; }
    std::string HostPath(std::size_t) const override { return {}; }
};

}  // namespace

void FilterStream(int input, int output, const SettingsStore& store,
                  const std::string& wordListHostPath, const DecideSettings& decide,
                  const HyphenForms& forms) {
    ExceptionWordSet words;
    words.LoadExceptionWords(wordListHostPath);
    // A stream is joined with no other and has no words of its own counted first.
    DecideSettings stream;
    // Copied field by field: any other field of `decide` stays at its default here and does not
    // reach the conversion.
    stream.mode = decide.mode;
    stream.dictionary = decide.dictionary;
    stream.vocabularyPath = decide.vocabularyPath;
    stream.vocabulary = decide.vocabulary;
    stream.hyphens = decide.hyphens;
    RunConversion conversion(stream, ConversionOptions::Read(store), words, forms, {});
    TextReader reader;
    reader.Adopt(input, translation::Tr("standard input"));
    TextWriter writer;
    writer.Adopt(output, translation::Tr("standard output"));
    NoPump pump;
    NoFollowingInputs none;
    conversion.ConvertFile(reader, &writer, "-", "", pump, none);
    // Reached only when ConvertFile returns; an exception from it skips this call.
    writer.Close();
}
