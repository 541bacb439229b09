/*
 * Translates between DOS paths and host paths and answers wildcard listings from the host's
 * folders. ToHost resolves a path one component at a time through the folder cache. A listing is
 * first split by SplitListing, which resolves its folder with ToHost and checks that it exists;
 * ListFolders then filters the folder's cached entries itself, while ListFiles and ListRunFiles
 * share Files. Failures come back as empty or missing values, and an unreadable folder is told
 * apart from an empty one only by ListRunFiles.
 */
#include "platform/DosNamespace.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/AnsiText.h"
#include "platform/DosPathText.h"
#include "platform/FolderCache.h"

namespace {

// The root already ends in a slash, so a plain join would give "//name".
std::string JoinHost(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

bool Hidden(std::string_view name) {
    return name.empty() || name[0] == '.';
}

// Names a listing may show: not hidden, and spelled so that folder + name leads back to them.
bool Listable(std::string_view name) {
    return !Hidden(name) && !HoldsBackslash(name);
}

bool HasWildcard(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

// A NUL byte would also cut the path short where c_str() hands it to stat.
bool Spellable(std::string_view component) {
    return component.find('/') == std::string_view::npos &&
           component.find('\0') == std::string_view::npos;
}

// Matches without recursion by remembering only the latest star and where its match began. On a
// mismatch that star takes in one more byte and matching resumes after it: "*AB" on "AAB" fails at
// the second A, lets the star take the first, then matches. "?" stands for one byte, not one
// character.
bool GlobMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison, or a "*" in the name would use it up
        // as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || AnsiUpperChar(pattern[p]) == AnsiUpperChar(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up; stars left in the pattern match nothing, and anything else left is a
    // failure.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    if (GlobMatch(pattern, name))
        return true;
    if (name.find('.') != std::string::npos)
        return false;
    const std::string_view whole = pattern;
    // "README.*" is tried again as "README", and "*.*" as "*". This is reached only for names
    // without a dot, so "*." cannot match READ.ME.
    if (whole.ends_with(".*"))
        return GlobMatch(whole.substr(0, whole.size() - 2), name);
    if (whole.ends_with('.'))
        return GlobMatch(whole.substr(0, whole.size() - 1), name);
    return false;
}

// The cache is held by shared pointer, so copies of a namespace use the same one.
DosNamespace::DosNamespace(DriveMap drives)
    : drives_(std::move(drives)), cache_(std::make_shared<FolderCache>()) {}

std::optional<std::string> DosNamespace::Find(const std::string& hostFolder,
                                              const std::string& name) const {
    return cache_->Find(hostFolder, name);
}

std::string DosNamespace::ToHost(const std::string& dosPath) const {
    if (dosPath.size() < 3 || dosPath[1] != ':' || dosPath[2] != '\\')
        return {};
    const auto root = drives_.HostFolder(dosPath[0]);
    if (!root)
        return {};

    struct Step {
        std::string hostName;
        bool found;
    };
    // The components resolved so far, kept apart from the joined path so that ".." can drop one
    // and rebuild the folder.
    std::vector<Step> steps;
    std::string folder = *root;
    std::size_t start = 3;
    // Equality is let in so that "C:\" passes once with an empty component; after the last
    // component start is size + 1.
    while (start <= dosPath.size()) {
        std::size_t end = NextDosSeparator(dosPath, start);
        if (end == std::string::npos)
            end = dosPath.size();
        // A name that reads as UTF-8 up to a backslash might be a Shift-JIS name that goes on
        // past it: the folder tells, by the entry it holds. What it told is the component's
        // match below.
        std::optional<std::optional<std::string>> told;
        // The outer optional says whether the folder was asked, the inner one what it answered.
        // The last component cannot go on past a backslash, and below an unmatched one there is no
        // folder to ask.
        if (end < dosPath.size() && (steps.empty() || steps.back().found)) {
            told = Find(folder, dosPath.substr(start, end - start));
            // The bytes 0xC3 0x83 0x5C show the doubt: the first two form a UTF-8 character, the
            // last two a Shift-JIS one. The shortest name is tried first and wins if it exists;
            // each round then reaches to the next backslash. If none is found, end and the first
            // cut stay as they were.
            for (std::size_t at = end;
                 !*told && at < dosPath.size() && MayBeSecondByte(dosPath, start, at);) {
                std::size_t next = dosPath.find('\\', at + 1);
                if (next == std::string::npos)
                    next = dosPath.size();
                if (auto longer = Find(folder, dosPath.substr(start, next - start))) {
                    end = next;
                    told = std::move(longer);
                    break;
                }
                at = next;
            }
        }
        const std::string component = dosPath.substr(start, end - start);
        // Must follow the search above, which may have moved end past a backslash inside the name.
        start = end + 1;
        if (!Spellable(component))
            return {};
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            // Goes back by the path's text, whether or not the dropped component exists: in
            // "C:\NONE\..\DOCS" DOCS is again looked up in the drive's folder. With no steps left,
            // ".." changes nothing.
            if (!steps.empty()) {
                steps.pop_back();
                folder = *root;
                for (const auto& step : steps)
                    folder = JoinHost(folder, step.hostName);
            }
            continue;
        }
        // Below a component that matched nothing there is nothing to match.
        std::optional<std::string> match;
        if (steps.empty() || steps.back().found)
            match = told ? *told : Find(folder, component);
        // An unmatched name is kept as given, so the path of a file yet to be created still
        // resolves.
        steps.push_back({match.value_or(component), match.has_value()});
        folder = JoinHost(folder, steps.back().hostName);
    }
    return folder;
}

std::string DosNamespace::ToDos(const std::string& hostPath) const {
    std::string absolute = hostPath;
    if (absolute.empty() || absolute[0] != '/') {
        std::error_code error;
        const std::string working = std::filesystem::current_path(error).string();
        if (error)
            return {};
        absolute = working + "/" + hostPath;
    }
    const auto located = drives_.Locate(absolute);
    if (!located)
        return {};
    std::string dos = std::string(1, located->first) + ":\\" + located->second;
    // Starts after "C:\"; when the path is the drive's own folder there is nothing left to
    // replace.
    std::replace(dos.begin() + 3, dos.end(), '/', '\\');
    return dos;
}

std::string DosNamespace::CurrentFolder() const {
    std::error_code error;
    const std::string working = std::filesystem::current_path(error).string();
    const std::string dos = error ? std::string() : ToDos(working);
    if (!dos.empty())
        return dos;
    return std::string(1, drives_.Letters().front()) + ":\\";
}

std::vector<std::string> DosNamespace::ListDrives() const {
    std::vector<std::string> drives;
    for (char letter : drives_.Letters()) {
        // Counts on upper-case letters from the map: 'C' - 'A' + 'a' gives 'c', hence "[-c-]".
        drives.push_back(std::string("[-") + static_cast<char>(letter - 'A' + 'a') + "-]");
    }
    return drives;
}

std::optional<DosNamespace::Listing> DosNamespace::SplitListing(const std::string& listing) const {
    const std::vector<std::size_t> separators = DosSeparators(listing);
    // The last separator can be no earlier than the one in "C:\", at index 2. "C:\DOCS\*.*" splits
    // after index 7 into "C:\DOCS\" and "*.*".
    if (separators.empty() || separators.back() < 2)
        return std::nullopt;
    const std::size_t lastSlash = separators.back();
    const std::string folderPart = listing.substr(0, lastSlash + 1);
    std::string pattern = listing.substr(lastSlash + 1);
    if (!Spellable(pattern))
        return std::nullopt;
    std::string hostFolder = ToHost(folderPart);
    if (hostFolder.empty())
        return std::nullopt;
    struct stat st {};
    // ToHost also returns paths that do not exist, so the folder is checked here; stat follows
    // links.
    if (stat(hostFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    // Compares resolved paths, so "C:\DOCS\..\*.*" counts as the root too. It must come before
    // hostFolder is moved from.
    const bool atRoot = hostFolder == drives_.HostFolder(listing[0]);
    return Listing{std::move(hostFolder), atRoot, std::move(pattern)};
}

std::vector<std::string> DosNamespace::ListFolders(const std::string& listing) const {
    const auto split = SplitListing(listing);
    if (!split)
        return {};
    std::vector<std::string> folders;
    // The parent entry depends neither on the pattern nor on whether the folder can be read.
    if (!split->atDriveRoot)
        folders.push_back("[..]");
    if (const auto entries = cache_->Entries(split->hostFolder)) {
        for (const auto& entry : *entries) {
            if (entry.kind == EntryKind::Folder && Listable(entry.name) &&
                WildcardMatch(split->pattern, entry.name)) {
                folders.push_back("[" + entry.name + "]");
            }
        }
    }
    std::sort(folders.begin(), folders.end(), LessNoCase());
    return folders;
}

std::vector<std::string> DosNamespace::ListFiles(const std::string& listing) const {
    const auto split = SplitListing(listing);
    if (!split)
        return {};
    // An unreadable folder becomes an empty list here; ListRunFiles passes the difference on.
    return Files(*split).value_or(std::vector<std::string>{});
}

std::optional<DosNamespace::Listed> DosNamespace::ListRunFiles(const std::string& listing) const {
    const auto split = SplitListing(listing);
    if (!split)
        return Listed{};
    std::vector<std::string> unspellable;
    std::optional<std::vector<std::string>> files = Files(*split, &unspellable);
    if (!files)
        return std::nullopt;
    return Listed{split->hostFolder, std::move(*files), std::move(unspellable)};
}

std::optional<std::vector<std::string>> DosNamespace::Files(
    const Listing& listing, std::vector<std::string>* unspellable) const {
    std::vector<std::string> files;
    if (!HasWildcard(listing.pattern)) {
        // An empty pattern, as from "C:\DOCS\", ends here with no files.
        if (!Listable(listing.pattern))
            return files;
        const auto name = Find(listing.hostFolder, listing.pattern);
        struct stat st {};
        // Find may return a folder or a name that is gone by now, so only a regular file is
        // accepted.
        if (name && stat(JoinHost(listing.hostFolder, *name).c_str(), &st) == 0 &&
            S_ISREG(st.st_mode)) {
            files.push_back(*name);
        }
        return files;
    }
    // The cache keeps a folder's entries in listing order already.
    errno = 0;
    const auto entries = cache_->Entries(listing.hostFolder);
    if (!entries) {
        // errno was cleared before the call, so zero means that no cause was left; callers are
        // promised one.
        if (errno == 0)
            errno = EACCES;
        return std::nullopt;
    }
    for (const auto& entry : *entries) {
        // Hidden names go first, so what then fails Listable holds a backslash, and hidden files
        // are not reported as unspellable.
        if (entry.kind != EntryKind::File || Hidden(entry.name) ||
            !WildcardMatch(listing.pattern, entry.name))
            continue;
        if (Listable(entry.name)) {
            files.push_back(entry.name);
        } else if (unspellable != nullptr) {
            unspellable->push_back(entry.name);
        }
    }
    return files;
}
