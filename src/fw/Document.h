#pragma once

#include <string>

#include "fw/CommandTarget.h"

namespace fw {

enum class Direction { Store, Load };

// Whether a saved file becomes the document's file (Save, Save As) or is a copy.
enum class DocumentPath { Keep, Replace };

// The framework's document: a path, a title and the standard Save, Save As and open steps.
// Saving writes what Serialize stores; the errors are reported with the framework's texts.
class Document : public Mapped<Document, CommandTarget> {
public:
    static constexpr int kIdFileSave = 57603;
    static constexpr int kIdFileSaveAs = 57604;

    const std::string& PathName() const { return path_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // The document's file from now on: titles the document after it and puts it at the top of
    // the recent-file list.
    void SetPathName(const std::string& hostPath);

    virtual bool OnNewDocument() { return true; }
    // Opens the file for reading and loads it; reports and returns false on failure.
    bool OnOpenDocument(const std::string& hostPath);
    // Saves to `hostPath`, or asks for a name first when it is empty.
    bool DoSave(const std::string& hostPath, DocumentPath path);

    // The name the save dialog proposes for a document without a path: the title cut to at
    // most 8 characters and before the first space, "#", "%", ";", "/" or backslash.
    static std::string ProposedName(const std::string& title);

protected:
    virtual void Serialize(Direction direction) { (void)direction; }

private:
    friend Mapped;
    static const NotifyMap<Document> kNotifications;

    void OnFileSave();
    void OnFileSaveAs();
    // Creates or empties the file and stores the document in it; reports a failure.
    bool OnSaveDocument(const std::string& hostPath);

    std::string path_;
    std::string title_;
};

}  // namespace fw
