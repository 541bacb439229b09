#pragma once

#include <string>

namespace fw {

// What the choice of Qt's platform plugin depends on: the displays of the environment, a
// plugin chosen by hand, and whether Qt's Wayland plugin is installed.
struct ScreenEnvironment {
    std::string display;         // DISPLAY: an X11 server
    std::string waylandDisplay;  // WAYLAND_DISPLAY: a Wayland compositor
    std::string platform;        // QT_QPA_PLATFORM
    bool waylandPlugin = false;

    static ScreenEnvironment FromProcess();
};

// The platform plugin that the window asks Qt for, settled before Qt starts: Qt on its own
// aborts when the plugin it picks is missing or finds no display, with a long report. On a
// Wayland desktop without Qt's Wayland plugin the window goes through X11 and says why.
struct PlatformChoice {
    enum class Start { Yes, No };

    Start start = Start::Yes;
    std::string platform;  // for QT_QPA_PLATFORM; empty leaves the choice to Qt
    std::string notice;    // for standard error, when not empty; each line starts with `program`

    static PlatformChoice For(const ScreenEnvironment& screen, const std::string& program);
};

}  // namespace fw
