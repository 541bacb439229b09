#pragma once

#include <gtest/gtest.h>

#include <string>

#include "conversion/BatchRun.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "settings/SettingsStore.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

// A folder mapped as drive D: holding the inputs, settings and a word list beside it, and a
// recording host whose folder is D:\ and whose pattern is *.*.
class BatchRunFixture : public testing::Test {
protected:
    BatchRunFixture()
        : data_(temp_.MakeDir("data")),
          store_(temp_ / "MORVANE.INI"),
          dos_(Drives()),
          host_("D:\\", "*.*") {}

    RunSummary Run() { return RunBatch(host_, store_, dos_, temp_ / "MORVANE.lst"); }

    std::string Input(const std::string& name, const std::string& bytes) const {
        return temp_.Write("data/" + name, bytes);
    }
    std::string Data(const std::string& relative) const { return data_ + "/" + relative; }
    std::string Output(const std::string& relative) const { return ReadBytes(Data(relative)); }
    void Settings(const std::string& iniText) const { temp_.Write("MORVANE.INI", iniText); }
    void Words(const std::string& listText) const { temp_.Write("MORVANE.lst", listText); }

    DriveMap Drives() const {
        DriveMap drives;
        drives.Set('D', data_);
        return drives;
    }

    TempDir temp_;
    std::string data_;
    SettingsStore store_;
    DosNamespace dos_;
    RecordingHost host_;
};
