#include "naming/OutputNameResolver.h"

#include <cstdio>

#include "naming/NamingHost.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/SameFile.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int kNumberCount = 1000;

std::string NumberedExtension(int number) {
    char text[16];
    std::snprintf(text, sizeof text, ".%.3d", number);
    return text;
}

// The candidates of one input name, and the tests that decide between them.
class Candidates {
public:
    Candidates(NamingHost& host, const DosNamespace& dos, std::string folder, std::string base,
               std::string inputPath)
        : host_(host),
          dos_(dos),
          folder_(std::move(folder)),
          base_(std::move(base)),
          inputPath_(std::move(inputPath)) {}

    std::string WithExtension(const std::string& extension) const {
        return folder_ + base_ + extension;
    }

    // A name that lists no file is never the input either: the input is a listed file, and
    // the listing follows links.
    bool IsTaken(const std::string& candidate) const { return !dos_.ListFiles(candidate).empty(); }
    bool IsInput(const std::string& candidate) const {
        return SameHostFile(dos_.ToHost(inputPath_), dos_.ToHost(candidate));
    }

    // The first free numbered name, or empty after telling the user that there is none.
    std::string Numbered() const {
        for (int number = 0; number < kNumberCount; ++number) {
            std::string candidate = WithExtension(NumberedExtension(number));
            if (!IsTaken(candidate))
                return candidate;
        }
        host_.Beep();
        host_.ShowMessage(strings::kOutputNotCreated, MessageIcon::None);
        return {};
    }

    // Overwrites a taken name, unless it is the input.
    std::string Overwritten(const std::string& taken) const {
        return IsInput(taken) ? Numbered() : taken;
    }

private:
    NamingHost& host_;
    const DosNamespace& dos_;
    std::string folder_;
    std::string base_;
    std::string inputPath_;
};

std::string Ask(const Candidates& candidates, NamingHost& host, std::string taken) {
    for (;;) {
        const ExistingOutputAnswer answer = host.AskExistingOutput(taken);
        switch (answer.choice) {
            case ExistingOutputChoice::Overwrite:
                return candidates.Overwritten(taken);
            case ExistingOutputChoice::ChangeExtension: {
                std::string changed = candidates.WithExtension(answer.extension);
                if (candidates.IsInput(changed))
                    return candidates.Numbered();
                if (!candidates.IsTaken(changed))
                    return changed;
                taken = std::move(changed);
                break;
            }
            default:
                return candidates.Numbered();
        }
    }
}

}  // namespace

std::string ResolveOutputPath(const std::string& name, NamingHost& host, const SettingsStore& store,
                              const DosNamespace& dos) {
    const std::string extension = store.Read(keys::kOutputExtension);
    std::string base = name.substr(0, name.find('.'));
    std::string outDir = AnsiUpper(store.Read(keys::kOutDir));
    const int mode = store.Read(keys::kNamingMode);

    const std::string inputFolder = host.Folder();
    std::string folder = outDir.empty() ? inputFolder : std::move(outDir);
    const Candidates candidates(host, dos, std::move(folder), std::move(base), inputFolder + name);

    std::string first = candidates.WithExtension(extension);
    if (!candidates.IsTaken(first))
        return first;
    switch (static_cast<NamingMode>(mode)) {
        case NamingMode::Ask:
            return Ask(candidates, host, std::move(first));
        case NamingMode::Overwrite:
            return candidates.Overwritten(first);
        default:
            return candidates.Numbered();
    }
}
