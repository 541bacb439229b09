#pragma once

#include "fw/FrameWindow.h"

// The main window: a fixed-size window with caption, system menu and minimize box, whose
// caption never shows the document's name.
class CMainFrame : public fw::FrameWindow {
public:
    bool LoadFrame(const fw::FrameResources& resources) override;
};
