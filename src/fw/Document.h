#pragma once

#include <string>

#include "fw/CommandTarget.h"

namespace fw {

enum class Direction { Store, Load };

// The framework's document: a path, a title and the standard Save, Save As and open steps.
// Saving writes what Serialize stores; the errors are reported with the framework's texts.
class Document : public CommandTarget {
public:
    static constexpr int kIdFileSave = 57603;
    static constexpr int kIdFileSaveAs = 57604;

    const std::string& PathName() const { return path_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    virtual bool OnNewDocument() { return true; }
    // Opens the file for reading and loads it; reports and returns false on failure.
    bool OnOpenDocument(const std::string& hostPath);
    bool DoSave(const std::string& hostPath, bool replace);

    bool OnNotify(int id, Notify event) override;
    bool HasHandler(int id, Notify event) const override;

protected:
    virtual void Serialize(Direction direction) { (void)direction; }

private:
    void OnFileSave();
    void OnFileSaveAs();

    std::string path_;
    std::string title_;
};

}  // namespace fw
