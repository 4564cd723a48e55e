#pragma once
// The command line of tavlo-name.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::name {

struct NamerOptions {
    std::filesystem::path dataDir;  // empty: the program's own folder
    std::optional<std::string> instrument;
    std::optional<std::string> tuning;
    std::optional<std::string> notes;
    int capo = 0;
    int matchMode = 0;  // as ScanMatchMode: exact, loose, very loose, bass as root
    bool hideBass = false;
    bool sharps = false;
    bool json = false;
    bool batch = false;
    bool help = false;
    bool version = false;
    std::string frets;  // the positional arguments, joined by blanks

    // --cff: the positional arguments are chord files, named one by one.
    bool cff = false;
    bool capoGiven = false;
    std::vector<std::string> files;  // the positional arguments as given
};

struct ParsedArguments {
    NamerOptions options;
    std::string error;  // not empty: the command line was refused
};

ParsedArguments ParseArguments(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace tavlo::name
