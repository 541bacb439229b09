#include "fw/Document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <system_error>

#include "fw/Application.h"
#include "fw/DocumentErrors.h"
#include "fw/MessageBox.h"
#include "fw/SaveFileDialog.h"

namespace fw {
namespace {

void Report(const std::string& text) {
    MessageBox(nullptr, text, MessageIcon::Exclamation);
}

bool Exists(const std::string& hostPath) {
    struct stat info {};
    return ::lstat(hostPath.c_str(), &info) == 0;
}

// Runs a document's Serialize, turning what it throws into the framework's report.
template <class Step>
bool Guarded(FileOperation operation, const std::string& hostPath, Step step) {
    try {
        step();
        return true;
    } catch (const std::system_error& error) {
        if (error.code().category() == std::generic_category() ||
            error.code().category() == std::system_category()) {
            Report(FileErrorText(operation, error.code().value(), hostPath));
        } else {
            Report(UnexpectedErrorText(operation));
        }
    } catch (const std::exception&) {
        Report(UnexpectedErrorText(operation));
    }
    return false;
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

void Document::SetPathName(const std::string& hostPath) {
    path_ = hostPath;
    const std::string::size_type slash = hostPath.rfind('/');
    title_ = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
    if (Application* app = Application::Instance())
        app->RecentFiles().Add(hostPath);
}

bool Document::OnOpenDocument(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Report(FileErrorText(FileOperation::Open, errno, hostPath));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        // A folder is no document, as on the platform where it cannot be opened at all.
        ::close(fd);
        Report(FileErrorText(FileOperation::Open, EISDIR, hostPath));
        return false;
    }
    const bool loaded =
        Guarded(FileOperation::Open, hostPath, [this] { Serialize(Direction::Load); });
    ::close(fd);
    return loaded;
}

bool Document::OnSaveDocument(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Report(FileErrorText(FileOperation::Save, errno, hostPath));
        return false;
    }
    const bool stored =
        Guarded(FileOperation::Save, hostPath, [this] { Serialize(Direction::Store); });
    if (::close(fd) != 0 && stored) {
        Report(FileErrorText(FileOperation::Save, errno, hostPath));
        return false;
    }
    return stored;
}

bool Document::DoSave(const std::string& hostPath, DocumentPath path) {
    std::string newName = hostPath;
    if (newName.empty()) {
        const std::optional<std::string> chosen =
            AskSaveFileName(path_.empty() ? ProposedName(title_) : path_);
        if (!chosen)
            return false;
        newName = *chosen;
    }
    // Only a file this save created is removed again; one the user chose to overwrite stays.
    const bool created = !Exists(newName);
    if (!OnSaveDocument(newName)) {
        if (hostPath.empty() && created)
            std::remove(newName.c_str());
        return false;
    }
    if (path == DocumentPath::Replace)
        SetPathName(newName);
    return true;
}

std::string Document::ProposedName(const std::string& title) {
    std::string name;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < title.size() && characters < 8; ++characters) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(title[at]));
        name += title.substr(at, length);
        at += length;
    }
    return name.substr(0, name.find_first_of(" #%;/\\"));
}

bool Document::OnNotify(int id, Notify event) {
    if (event != Notify::Command)
        return false;
    if (id == kIdFileSave) {
        OnFileSave();
        return true;
    }
    if (id == kIdFileSaveAs) {
        OnFileSaveAs();
        return true;
    }
    return false;
}

bool Document::HasHandler(int id, Notify event) const {
    return event == Notify::Command && (id == kIdFileSave || id == kIdFileSaveAs);
}

void Document::OnFileSave() {
    const bool writable = !path_.empty() && ::access(path_.c_str(), W_OK) == 0;
    DoSave(writable ? path_ : std::string(), DocumentPath::Replace);
}

void Document::OnFileSaveAs() {
    DoSave({}, DocumentPath::Replace);
}

}  // namespace fw
