/*
 * Holds one hunspell handle for the life of the object and puts single words to it. Both paths are
 * checked before the handle is created, and the destructor gives it back.
 */
#include "decide/HunspellDictionary.h"

#include <hunspell/hunspell.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/Translation.h"

namespace {

// Hunspell reads whatever it is given and says nothing of a missing file; check first, and
// accept only regular files.
void RequireRegularFile(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw std::runtime_error(path + ": " + translation::Tr("not a regular file"));
}

}  // namespace

HunspellDictionary::HunspellDictionary(const std::string& affPath, const std::string& dicPath) {
    RequireRegularFile(affPath);
    RequireRegularFile(dicPath);
    handle_ = Hunspell_create(affPath.c_str(), dicPath.c_str());
    // A throw here skips the destructor, which is harmless as there is no handle to release.
    if (handle_ == nullptr)
        throw std::runtime_error(dicPath + ": " + translation::Tr("not a hunspell dictionary"));
}

HunspellDictionary::~HunspellDictionary() {
    Hunspell_destroy(handle_);
}

bool HunspellDictionary::Knows(const std::string& word) const {
    return Hunspell_spell(handle_, word.c_str()) != 0;
}
