/*
 * Chooses the Qt platform plugin to start with on a desktop that may offer Wayland, X11 or both.
 * FromProcess gathers the environment and the installed plugin, and For decides from those values
 * alone.
 */
#include "fw/PlatformChoice.h"

#include <QLibraryInfo>
#include <cstdlib>
#include <filesystem>

namespace fw {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, so both count as absent.
    return value != nullptr ? value : "";
}

constexpr const char* kNoWaylandPlugin =
    ": Qt's Wayland plugin is not installed (Debian package qt6-wayland)";

}  // namespace

ScreenEnvironment ScreenEnvironment::FromProcess() {
    const std::filesystem::path platforms =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
    // With an error code, a folder that cannot be examined counts as a missing plugin instead of
    // throwing.
    std::error_code error;
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM"),
            std::filesystem::exists(platforms / "libqwayland-generic.so", error)};
}

PlatformChoice PlatformChoice::For(const ScreenEnvironment& screen, const std::string& program) {
    // A platform set by the user wins, and without a Wayland display there is nothing to decide.
    if (!screen.platform.empty() || screen.waylandDisplay.empty())
        return {};
    if (screen.waylandPlugin) {
        // Qt tries X11 first unless the session says Wayland; without an X11 display, only
        // Wayland can work.
        return {Start::Yes, screen.display.empty() ? "wayland" : "", ""};
    }
    if (screen.display.empty()) {
        return {
            Start::No, "",
            program + kNoWaylandPlugin + " and there is no X11 display (DISPLAY is not set).\n"};
    }
    return {Start::Yes, "xcb", program + kNoWaylandPlugin + "; the window opens through X11.\n"};
}

}  // namespace fw
