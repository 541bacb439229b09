#pragma once

#include <array>
#include <memory>
#include <string>

#include "fw/CommandTarget.h"
#include "res/Templates.h"

class QMainWindow;
class QMenu;
class QWidget;

namespace fw {

class FormView;
class Document;

enum class FrameStyle {
    Overlapped,  // the framework's default: resizable border, maximize box
    Fixed,       // caption, system menu and minimize box: no resizing, no maximize box
};

struct FrameResources {
    std::string caption;
    res::MenuTemplate menu;
    res::AcceleratorTable accelerators;
    std::string iconPath;  // resource path of the icon
    FrameStyle style = FrameStyle::Overlapped;
};

// The main window: caption, menu bar, shortcut table, no status bar. Commands from the menu and
// the shortcuts go form -> document -> frame -> application; a pull-down item below 0xF000 is
// enabled exactly when some target on that route has a handler for it, updated each time its
// pull-down opens. Items on the menu bar itself are never grayed.
class FrameWindow : public CommandTarget {
public:
    FrameWindow();
    ~FrameWindow() override;

    // Builds the window from its resources.
    virtual bool LoadFrame(const FrameResources& resources);

    void SetView(FormView& view, Document& document);
    // Resizes the window, without moving it, so that the client area is that many pixels.
    void FitClientArea(int width, int height);
    void Show();
    // Asks the window to close; the application may put this off while it is busy.
    void Close();

    // Routes a command as a menu item or shortcut would.
    bool RouteCommand(int command);
    // Whether the pull-down item of `command` would be drawn enabled now.
    bool IsCommandEnabled(int command);
    // Brings a pull-down's items up to date, as opening it does.
    void UpdatePopup(QMenu& popup);

    QMainWindow* Widget() const;  // for fw and tests only
    bool SaveScreenshot(const std::string& pngPath) const;

private:
    // Where a command goes, in this order, until a target handles it: the form, the document,
    // this window and the application. Targets not there yet are null.
    std::array<CommandTarget*, 4> CommandRoute();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fw
