#include "decide/SpellDictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/AnsiText.h"
#include "platform/Translation.h"

#if MORVANE_HUNSPELL
#include "decide/HunspellDictionary.h"
#endif

namespace {

// English of both spellings, those installed: text of either is better decided by the words of
// both. The first names the language.
constexpr const char* kDefaultNames[] = {"en_US", "en_GB"};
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

std::string WithoutBlanksAround(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The names of a list separated by commas, blanks around them left out. "none" among others
// adds none, as an empty name between two commas does; nothing when it names none at all.
std::vector<std::string> ListedNames(const std::string& names) {
    std::vector<std::string> listed;
    std::size_t from = 0;
    while (from <= names.size()) {
        const std::size_t comma = std::min(names.find(',', from), names.size());
        if (std::string name = WithoutBlanksAround(names.substr(from, comma - from)); !name.empty())
            listed.push_back(std::move(name));
        from = comma + 1;
    }
    return listed;
}

bool IsPath(const std::string& name) {
    return EndsWith(name, ".dic") || name.find('/') != std::string::npos;
}

// A word is known when any of several dictionaries knows it: "en_US,en_GB" knows "canceled"
// and "cancelled", which each knows only one of.
class AnyOfDictionaries final : public SpellDictionary {
public:
    explicit AnyOfDictionaries(std::vector<std::unique_ptr<SpellDictionary>> dictionaries)
        : dictionaries_(std::move(dictionaries)) {}

    bool Knows(const std::string& word) const override {
        return std::any_of(dictionaries_.begin(), dictionaries_.end(),
                           [&](const auto& dictionary) { return dictionary->Knows(word); });
    }

private:
    std::vector<std::unique_ptr<SpellDictionary>> dictionaries_;
};

// The dictionary of a .dic file, `name` being what named it.
std::unique_ptr<SpellDictionary> OpenFile([[maybe_unused]] const std::string& name,
                                          [[maybe_unused]] const std::string& dicPath) {
#if MORVANE_HUNSPELL
    const std::string stem =
        EndsWith(dicPath, ".dic") ? dicPath.substr(0, dicPath.size() - 4) : dicPath;
    return std::make_unique<HunspellDictionary>(stem + ".aff", stem + ".dic");
#else
    throw std::runtime_error(name + ": " +
                             translation::Tr("this build of morvane has no spelling dictionaries"));
#endif
}

std::unique_ptr<SpellDictionary> OpenOne(const std::string& name) {
    if (EqualsNoCase(name, "none"))
        return nullptr;
    if (IsPath(name))
        return OpenFile(name, name);
    const std::string dicPath = SystemDictionary(name);
    if (dicPath.empty())
        throw std::runtime_error(
            translation::Format("no hunspell dictionary named '%1' is installed", {name}));
    return OpenFile(name, dicPath);
}

// The default asks for nothing that is missing: none of them installed, or a build without
// hunspell, is no dictionary.
std::vector<std::unique_ptr<SpellDictionary>> OpenDefault() {
    std::vector<std::unique_ptr<SpellDictionary>> dictionaries;
    if (!SpellDictionary::HunspellBuilt())
        return dictionaries;
    for (const char* name : kDefaultNames)
        if (const std::string dicPath = SystemDictionary(name); !dicPath.empty())
            dictionaries.push_back(OpenFile(name, dicPath));
    return dictionaries;
}

}  // namespace

std::unique_ptr<SpellDictionary> SpellDictionary::Open(const std::string& names) {
    const std::vector<std::string> listed = ListedNames(names);
    // Commas and blanks alone name nothing, as an empty name does: the default.
    std::vector<std::unique_ptr<SpellDictionary>> dictionaries;
    if (listed.empty())
        dictionaries = OpenDefault();
    for (const std::string& name : listed)
        if (std::unique_ptr<SpellDictionary> dictionary = OpenOne(name))
            dictionaries.push_back(std::move(dictionary));
    if (dictionaries.empty())
        return nullptr;
    if (dictionaries.size() == 1)
        return std::move(dictionaries.front());
    return std::make_unique<AnyOfDictionaries>(std::move(dictionaries));
}

std::vector<std::string> SpellDictionary::Languages(const std::string& names) {
    std::vector<std::string> listed = ListedNames(names);
    if (listed.empty())
        listed.emplace_back(kDefaultNames[0]);
    std::vector<std::string> languages;
    for (const std::string& name : listed)
        if (!EqualsNoCase(name, "none") && !IsPath(name))
            languages.push_back(name);
    return languages;
}

bool SpellDictionary::HunspellBuilt() {
#if MORVANE_HUNSPELL
    return true;
#else
    return false;
#endif
}
