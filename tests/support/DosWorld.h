#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "naming/ListedInputs.h"
#include "naming/OutputNameResolver.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "run/BatchRun.h"
#include "settings/SettingsStore.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

// The world of a run and of output naming: a folder mapped as drive D: holding the inputs, the
// settings and a word list beside it, and a recording host whose folder is D:\ and whose
// pattern is *.*. `Base` is testing::Test, or testing::TestWithParam for a table.
template <class Base = testing::Test>
class DosWorld : public Base {
protected:
    DosWorld()
        : data_(temp_.MakeDir("data")),
          store_(temp_ / "MORVANE.INI"),
          dos_(Drives()),
          host_("D:\\", "*.*") {}

    RunSummary Run() { return RunBatch(host_, store_, dos_, WordList()); }

    // The output for `name`, whose file in the host's folder is the run's one input.
    std::string Resolve(const std::string& name) { return ResolveFully(name).path; }
    OutputName ResolveFully(const std::string& name) {
        return ResolveWithInputs(name, {dos_.ToHost(host_.folder + name)});
    }
    OutputName ResolveWithInputs(const std::string& name, const std::vector<std::string>& inputs) {
        return ResolveOutputPath(name, host_, store_, dos_, ListedInputs(inputs));
    }

    std::string Input(const std::string& name, const std::string& bytes) const {
        return temp_.Write("data/" + name, bytes);
    }
    // Entries of the data folder: "NAME" a file, "NAME/" a folder, "NAME|" a pipe.
    void Make(const std::vector<std::string>& entries) const {
        for (const std::string& entry : entries) {
            const std::string name = entry.substr(0, entry.size() - 1);
            if (entry.back() == '/') {
                temp_.MakeDir("data/" + name);
            } else if (entry.back() == '|') {
                ASSERT_EQ(mkfifo(Data(name).c_str(), 0600), 0) << name;
            } else {
                temp_.Write("data/" + entry, "bytes of " + entry + "\r\n");
            }
        }
    }
    std::string Data(const std::string& relative) const { return data_ + "/" + relative; }
    std::string Output(const std::string& relative) const { return ReadBytes(Data(relative)); }
    void Settings(const std::string& iniText) const { temp_.Write("MORVANE.INI", iniText); }
    void Words(const std::string& listText) const { temp_.Write("MORVANE.lst", listText); }
    std::string WordList() const { return temp_ / "MORVANE.lst"; }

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
