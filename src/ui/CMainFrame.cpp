/*
 * Loads the main window from a copy of the given resources, with the style forced to Fixed.
 */
#include "ui/CMainFrame.h"

bool CMainFrame::LoadFrame(const fw::FrameResources& resources) {
    fw::FrameResources fixed = resources;
    fixed.style = fw::FrameStyle::Fixed;
    return fw::FrameWindow::LoadFrame(fixed);
}
