#include "cli/StreamFilter.h"

#include "conversion/ConversionOptions.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/HyphenForms.h"
#include "conversion/LineFilter.h"
#include "pipeline/FileConversion.h"
#include "pipeline/LineConversion.h"
#include "platform/TextFile.h"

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
                  const std::string& wordListHostPath, const HyphenForms& forms) {
    ExceptionWordSet words;
    words.LoadExceptionWords(wordListHostPath);
    const LineFilter filter(ConversionOptions::Read(store), words);
    TextReader reader;
    reader.Adopt(input, "standard input");
    TextWriter writer;
    writer.Adopt(output, "standard output");
    NoPump pump;
    if (forms.OnlyAscii()) {
        FileConversion conversion;
        conversion.ConvertFile(reader, writer, filter, pump);
    } else {
        LineConversion conversion(filter, forms, LineConversion::Join::WithinFile);
        NoFollowingInputs none;
        conversion.ConvertFile(reader, writer, pump, none);
    }
    writer.Close();
}
