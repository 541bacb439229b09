#include "cli/StreamFilter.h"

#include "conversion/ConversionOptions.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/FileConversion.h"
#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

namespace {

// No window to keep alive between chunks.
class NoPump final : public ChunkPump {
public:
    void PumpOneMessage() override {}
};

}  // namespace

void FilterStream(int input, int output, const SettingsStore& store,
                  const std::string& wordListHostPath) {
    ExceptionWordSet words;
    words.LoadExceptionWords(wordListHostPath);
    const LineFilter filter(ConversionOptions::Read(store), words);
    TextReader reader;
    reader.Adopt(input, "standard input");
    TextWriter writer;
    writer.Adopt(output, "standard output");
    NoPump pump;
    FileConversion conversion;
    conversion.ConvertFile(reader, writer, filter, pump);
    writer.Close();
}
