#include "naming/OutputNameResolver.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "naming/ListedInputs.h"
#include "naming/NamingHost.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/FileSystem.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int kNumberCount = 1000;

std::string NumberedExtension(int number) {
    char text[16];
    std::snprintf(text, sizeof text, ".%.3d", number);
    return text;
}

// The output folder that OutDir names: a DOS folder, upper-cased, or an absolute host folder
// seen through the drive map; empty when OutDir is empty.
std::string OutputFolder(const std::string& outDir, const DosNamespace& dos) {
    if (!outDir.starts_with('/'))
        return AnsiUpper(outDir);
    std::string folder = dos.ToDos(outDir);
    if (folder.empty())
        return outDir.ends_with('/') ? outDir : outDir + "/";
    if (!folder.ends_with('\\'))
        folder += '\\';
    return folder;
}

// The candidates of one input name, and the tests that decide between them.
class Candidates {
public:
    Candidates(NamingHost& host, const DosNamespace& dos, const ListedInputs& inputs,
               std::string folder, std::string base)
        : host_(host),
          dos_(dos),
          inputs_(inputs),
          folder_(std::move(folder)),
          base_(std::move(base)) {}

    std::string WithExtension(const std::string& extension) const {
        return folder_ + base_ + extension;
    }

    // Taken by whatever holds the name, found ignoring case as every DOS name is.
    bool IsTaken(const std::string& candidate) const {
        struct stat info {};
        const std::string hostPath = dos_.ToHost(candidate);
        return !hostPath.empty() &&
               (FileSystem::Current().Lstat(hostPath, info) == 0 || inputs_.IsReport(hostPath));
    }
    bool IsInput(const std::string& candidate) const {
        return inputs_.Contains(dos_.ToHost(candidate));
    }
    // A name that an overwrite may take: a regular file, or a link (the link is replaced).
    bool HoldsFileOrLink(const std::string& candidate) const {
        struct stat info {};
        return FileSystem::Current().Lstat(dos_.ToHost(candidate), info) == 0 &&
               (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
    }
    // A file that nobody may write, or this user may not: the rename of an overwrite would pass
    // over the protection that a write into the file respects.
    bool IsWriteProtected(const std::string& candidate) const {
        const std::string hostPath = dos_.ToHost(candidate);
        struct stat info {};
        return FileSystem::Current().Lstat(hostPath, info) == 0 && S_ISREG(info.st_mode) &&
               ((info.st_mode & 0222) == 0 || FileSystem::Current().Access(hostPath, W_OK) != 0);
    }

    // The first free numbered name, or none after telling the user that there is none.
    OutputName Numbered() const {
        for (int number = 0; number < kNumberCount; ++number) {
            std::string candidate = WithExtension(NumberedExtension(number));
            if (!IsTaken(candidate))
                return {std::move(candidate), false};
        }
        host_.Beep();
        host_.ShowMessage(strings::kOutputNotCreated, MessageIcon::None);
        return {};
    }

    // Why a taken name may not be overwritten, if it may not.
    std::optional<NumberedBecause> WhyNotReplaced(const std::string& taken) const {
        if (IsInput(taken))
            return NumberedBecause::ListedInput;
        if (inputs_.IsReport(dos_.ToHost(taken)))
            return NumberedBecause::RunReport;
        if (!HoldsFileOrLink(taken))
            return NumberedBecause::NotAFile;
        if (IsWriteProtected(taken))
            return NumberedBecause::WriteProtected;
        return std::nullopt;
    }

    // Overwrites a taken name, unless it is an input, no file or write-protected.
    OutputName Overwritten(const std::string& taken) const {
        if (const std::optional<NumberedBecause> reason = WhyNotReplaced(taken))
            return NumberedInstead(taken, *reason);
        return {taken, true};
    }

    OutputName NumberedInstead(const std::string& taken, NumberedBecause reason) const {
        host_.NoteNumbered(taken, reason);
        return Numbered();
    }

private:
    NamingHost& host_;
    const DosNamespace& dos_;
    const ListedInputs& inputs_;
    std::string folder_;
    std::string base_;
};

OutputName Ask(const Candidates& candidates, NamingHost& host, std::string taken) {
    for (;;) {
        const ExistingOutputAnswer answer =
            host.AskExistingOutput(taken, candidates.WhyNotReplaced(taken));
        switch (answer.choice) {
            case ExistingOutputChoice::Overwrite:
                return candidates.Overwritten(taken);
            case ExistingOutputChoice::ChangeExtension: {
                std::string changed = candidates.WithExtension(answer.extension);
                if (candidates.IsInput(changed))
                    return candidates.NumberedInstead(changed, NumberedBecause::ListedInput);
                if (!candidates.IsTaken(changed))
                    return {std::move(changed), false};
                taken = std::move(changed);
                break;
            }
            default:
                return candidates.Numbered();
        }
    }
}

}  // namespace

OutputName ResolveOutputPath(const std::string& name, NamingHost& host, const SettingsStore& store,
                             const DosNamespace& dos, const ListedInputs& inputs) {
    const std::string extension = store.Read(keys::kOutputExtension);
    std::string base = name.substr(0, name.find('.'));
    std::string outDir = OutputFolder(store.Read(keys::kOutDir), dos);
    const int mode = store.Read(keys::kNamingMode);

    std::string folder = outDir.empty() ? host.Folder() : std::move(outDir);
    const Candidates candidates(host, dos, inputs, std::move(folder), std::move(base));

    std::string first = candidates.WithExtension(extension);
    if (!candidates.IsTaken(first))
        return {std::move(first), false};
    switch (static_cast<NamingMode>(mode)) {
        case NamingMode::Ask:
            return Ask(candidates, host, std::move(first));
        case NamingMode::Overwrite:
            return candidates.Overwritten(first);
        default:
            return candidates.Numbered();
    }
}
