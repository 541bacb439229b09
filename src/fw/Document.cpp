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
#include "platform/FileSystem.h"
#include "platform/StagedFile.h"

namespace fw {
namespace {

void Report(const std::string& text) {
    MessageBox(nullptr, text, MessageIcon::Exclamation);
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

const NotifyMap<Document> Document::kNotifications = {
    {kIdFileSave, Notify::Command, &Document::OnFileSave},
    {kIdFileSaveAs, Notify::Command, &Document::OnFileSaveAs},
};

void Document::SetPathName(const std::string& hostPath) {
    path_ = hostPath;
    const std::string::size_type slash = hostPath.rfind('/');
    title_ = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
    if (Application* app = Application::Instance())
        app->RecentFiles().Add(hostPath);
}

bool Document::OnOpenDocument(const std::string& hostPath) {
    // Without blocking: a pipe named like a document would wait for a writer forever.
    FileSystem& fs = FileSystem::Current();
    const int fd = fs.Open(hostPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        Report(FileErrorText(FileOperation::Open, errno, hostPath));
        return false;
    }
    struct stat info {};
    if (fs.Fstat(fd, info) == 0 && !S_ISREG(info.st_mode)) {
        // A folder or a pipe is no document, as on the platform where it cannot be opened.
        fs.Close(fd);
        Report(FileErrorText(FileOperation::Open, EISDIR, hostPath));
        return false;
    }
    const bool loaded =
        Guarded(FileOperation::Open, hostPath, [this] { Serialize(Direction::Load); });
    fs.Close(fd);
    return loaded;
}

// The new file is made beside the old one and renamed over it, so a link at the name is
// replaced, never written through, and a failed save leaves the old file whole. A pipe or a
// device at the name is refused as a folder is: the rename would put a file in its place.
bool Document::OnSaveDocument(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : hostPath.substr(0, slash + 1);
    const std::string name = hostPath.substr(slash == std::string::npos ? 0 : slash + 1);
    struct stat old {};
    const bool exists = FileSystem::Current().Lstat(hostPath, old) == 0;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
        Report(FileErrorText(FileOperation::Save, EISDIR, hostPath));
        return false;
    }
    const mode_t mode = exists && S_ISREG(old.st_mode) ? old.st_mode & 0777 : 0666;
    StagedFile file;
    if (!file.Create(folder, name, mode, hostPath)) {
        Report(FileErrorText(FileOperation::Save, errno, hostPath));
        return false;
    }
    if (!Guarded(FileOperation::Save, hostPath, [this, &file] {
            Serialize(Direction::Store);
            file.Finish();
        }))
        return false;
    if (!file.Place(hostPath, StagedFile::Placement::ReplaceEntry)) {
        Report(FileErrorText(FileOperation::Save, errno, hostPath));
        return false;
    }
    return true;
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
    if (!OnSaveDocument(newName))
        return false;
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

void Document::OnFileSave() {
    const bool writable = !path_.empty() && FileSystem::Current().Access(path_, W_OK) == 0;
    DoSave(writable ? path_ : std::string(), DocumentPath::Replace);
}

void Document::OnFileSaveAs() {
    DoSave({}, DocumentPath::Replace);
}

}  // namespace fw
