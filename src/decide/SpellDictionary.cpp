#include "decide/SpellDictionary.h"

#include <sys/stat.h>

#include "platform/AnsiText.h"
#include "platform/Translation.h"

#if MORVANE_HUNSPELL
#include "decide/HunspellDictionary.h"
#endif

namespace {

constexpr const char* kDefaultName = "en_US";
constexpr const char* kSystemFolders[] = {"/usr/share/hunspell/", "/usr/share/myspell/"};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The .dic path of a dictionary name; empty when none is installed under that name.
std::string SystemDictionary(const std::string& name) {
    for (const char* folder : kSystemFolders)
        if (const std::string path = folder + name + ".dic"; IsFile(path))
            return path;
    return {};
}

}  // namespace

std::unique_ptr<SpellDictionary> SpellDictionary::Open(const std::string& name) {
    if (EqualsNoCase(name, "none"))
        return nullptr;
    std::string dicPath;
    if (name.empty()) {
        dicPath = SystemDictionary(kDefaultName);
        if (dicPath.empty())
            return nullptr;
    } else if (EndsWith(name, ".dic") || name.find('/') != std::string::npos) {
        dicPath = name;
    } else {
        dicPath = SystemDictionary(name);
        if (dicPath.empty())
            throw std::runtime_error(
                translation::Format("no hunspell dictionary named '%1' is installed", {name}));
    }
#if MORVANE_HUNSPELL
    const std::string stem =
        EndsWith(dicPath, ".dic") ? dicPath.substr(0, dicPath.size() - 4) : dicPath;
    return std::make_unique<HunspellDictionary>(stem + ".aff", stem + ".dic");
#else
    if (name.empty())
        return nullptr;
    throw std::runtime_error(name + ": " +
                             translation::Tr("this build of morvane has no spelling dictionaries"));
#endif
}

bool SpellDictionary::HunspellBuilt() {
#if MORVANE_HUNSPELL
    return true;
#else
    return false;
#endif
}
