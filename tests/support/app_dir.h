// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Tavlo state object on its own temporary program folder, wired to fakes.

#include <filesystem>
#include <string>
#include <string_view>

#include "state/tavlo.h"
#include "support/fakes.h"

namespace tavlo::test {

class TempAppDir {
  public:
    TempAppDir();
    ~TempAppDir();
    TempAppDir(const TempAppDir&) = delete;
    TempAppDir& operator=(const TempAppDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    void Write(const std::string& name, std::string_view bytes) const;  // raw bytes
    std::string Read(const std::string& name) const;                    // raw bytes
    // Copies a delivered data file (from data/) into the folder.
    void CopyDelivered(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// A state object on a temporary folder with recording views and scripted prompts.
struct TavloFixture {
    TempAppDir dir;
    RecordingViews views;
    ScriptedPrompts prompts;
    FixedClock clock;
    RecordingMidiOut midi;
    Tavlo tavlo;

    TavloFixture();
    // The lines of the log file, without their time stamps ("h:m:s ").
    std::vector<std::string> LogLines() const;
    // Switches logging on by creating the log file and running the log switch.
    void EnableLog();
};

}  // namespace tavlo::test
