#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "naming/ListedInputs.h"
#include "naming/OutputNameResolver.h"
#include "platform/DosNamespace.h"
#include "platform/DriveMap.h"
#include "settings/SettingsStore.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

// A folder mapped as drive D: holding the inputs, a settings file beside it, and a host whose
// folder is D:\.
class NamingFixture {
public:
    NamingFixture()
        : data_(temp_.MakeDir("data")),
          store_(temp_ / "MORVANE.INI"),
          dos_(Drives()),
          host_("D:\\", "*.*") {}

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
    void Settings(const std::string& iniText) const { temp_.Write("MORVANE.INI", iniText); }

    std::string Data(const std::string& relative) const { return data_ + "/" + relative; }
    // The output for `name`, whose file in the host's folder is the run's one input.
    std::string Resolve(const std::string& name) { return ResolveFully(name).path; }
    OutputName ResolveFully(const std::string& name) {
        return ResolveWithInputs(name, {dos_.ToHost(host_.folder + name)});
    }
    OutputName ResolveWithInputs(const std::string& name, const std::vector<std::string>& inputs) {
        return ResolveOutputPath(name, host_, store_, dos_, ListedInputs(inputs));
    }

protected:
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
