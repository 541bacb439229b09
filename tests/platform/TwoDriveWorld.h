#pragma once

#include <gtest/gtest.h>

#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "support/TempDir.h"

// The DOS world of the platform tests: C: is a fresh folder and D: its subfolder "usb", so D:'s
// root lies below C:'s. Tests fill the folder with what they look at.
class TwoDriveWorld : public testing::Test {
protected:
    TwoDriveWorld() : dos_(Drives()) {}

    DriveMap Drives() const {
        DriveMap drives;
        drives.Set('C', dir_.Path());
        drives.Set('D', dir_ / "usb");
        return drives;
    }

    TempDir dir_;
    DosNamespace dos_;
};
