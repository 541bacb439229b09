#pragma once

#include <memory>
#include <string>

#include "fw/CommandTarget.h"
#include "res/Templates.h"

class QMainWindow;
class QWidget;

namespace fw {

class FormView;
class Document;

struct FrameResources {
    std::string caption;
    res::MenuTemplate menu;
    res::AcceleratorTable accelerators;
    std::string iconPath;  // resource path of the icon
};

// The main window: caption, menu bar, shortcut table, no status bar. Commands from the menu and
// the shortcuts go form -> document -> frame -> application; a pull-down item below 0xF000 is
// enabled exactly when some target on that route has a handler for it.
class FrameWindow : public CommandTarget {
public:
    FrameWindow();
    ~FrameWindow() override;

    // Builds the window. `fixedSize`: a thin border that cannot be resized, no maximize box.
    virtual bool LoadFrame(const FrameResources& resources);

    void SetView(FormView& view, Document& document);
    // Resizes the window, without moving it, so that the client area is that many pixels.
    void FitClientArea(int width, int height);
    void Show();
    void Close();

    // Routes a command as a menu item or shortcut would.
    bool RouteCommand(int command);
    // Whether the pull-down item of `command` would be drawn enabled now.
    bool IsCommandEnabled(int command) const;

    QMainWindow* Widget() const;  // for fw and tests only
    bool SaveScreenshot(const std::string& pngPath) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fw
