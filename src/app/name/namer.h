// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One loaded chord library and instrument that names fingering after
// fingering, so a batch reads the data files once.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/name/console_prompts.h"
#include "app/name/naming_result.h"
#include "app/name/options.h"
#include "files/chord_file_record.h"

namespace tavlo {
struct Tavlo;
}

namespace tavlo::name {

struct Naming {
    NamingResult result;
    std::string error;  // not empty: the fingering was refused, result is empty
};

struct ChordFileNaming {
    ChordFileRecord record;
    NamingResult result;
    std::string error;  // not empty: the file was not named, result is empty
};

class Namer {
  public:
    explicit Namer(NamerOptions options);
    ~Namer();
    Namer(const Namer&) = delete;
    Namer& operator=(const Namer&) = delete;

    // Reads the data files from dataDir and sets instrument, tuning, capo
    // and the recognition options. Returns the problem, or an empty text.
    std::string Load(const std::filesystem::path& dataDir);

    // Scans one fingering on its own, as if every string had been muted first.
    Naming Name(std::string_view fretText);

    // The loaded library, instrument, tuning and capo, and after the last Name the
    // fingering and the workspace's sound settings.
    const Tavlo& State() const { return *tavlo_; }
    Tavlo& State() { return *tavlo_; }

    // Opens a chord file as the Chord Archiver would and names its chord;
    // the libraries and the fingering are as before afterwards.
    ChordFileNaming NameChordFile(const std::string& path);

  private:
    std::string ReadDataFiles();
    std::string ReadDataFile(bool (*read)(Tavlo&, int), const char* fileName);
    std::string ChooseInstrument();
    std::string ChooseTuning();
    std::string TuneToNotes();
    void SetRecognitionOptions();
    NamingResult CollectResult() const;

    NamerOptions options_;
    ConsolePrompts prompts_;
    SystemClock clock_;
    std::unique_ptr<Tavlo> tavlo_;
    int highestFret_ = 0;
};

}  // namespace tavlo::name
