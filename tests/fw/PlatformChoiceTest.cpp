/*
 * Runs PlatformChoice::For over a table of screen environments and compares its three results,
 * whether to start, which platform to ask for and what to print, with those the row expects.
 * SCOPED_TRACE puts the row's name on a failure, and EXPECT lets the later rows run after one.
 */
#include "fw/PlatformChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fw::PlatformChoice;
using fw::ScreenEnvironment;
using Start = PlatformChoice::Start;

struct Case {
    const char* name;
    ScreenEnvironment screen;
    Start start;
    const char* platform;
    const char* notice;
};

const char* const kNoPlugin =
    "morvane: Qt's Wayland plugin is not installed (Debian package "
    "qt6-wayland); the window opens through X11.\n";
const char* const kNoWindow =
    "morvane: Qt's Wayland plugin is not installed (Debian package "
    "qt6-wayland) and there is no X11 display (DISPLAY is not set).\n";

// Where Wayland lacks its plugin and no platform was chosen by hand, the X11 display decides: with
// one the program starts through xcb, without one the answer is Start::No.
const Case kCases[] = {
    {"X11Alone", {":0", "", "", false}, Start::Yes, "", ""},
    {"ChosenByHand", {"", "wayland-0", "offscreen", false}, Start::Yes, "", ""},
    {"WaylandWithPlugin", {"", "wayland-0", "", true}, Start::Yes, "wayland", ""},
    {"WaylandAndX11WithPlugin", {":0", "wayland-0", "", true}, Start::Yes, "", ""},
    {"WaylandAndX11WithoutPlugin", {":0", "wayland-0", "", false}, Start::Yes, "xcb", kNoPlugin},
    {"WaylandAloneWithoutPlugin", {"", "wayland-0", "", false}, Start::No, "", kNoWindow},
};

TEST(PlatformChoice, OnlyAPluginThatCanWorkIsAskedFor) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PlatformChoice choice = PlatformChoice::For(c.screen, "morvane");
        EXPECT_EQ(choice.start, c.start);
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(choice.notice, c.notice);
    }
}

}  // namespace
