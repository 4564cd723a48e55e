// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/data_folder_setup.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "base/text_file.h"

// Where the installation puts the delivered files, seen from the programs' folder.
#ifndef TAVLO_SHARED_FROM_PROGRAM
#define TAVLO_SHARED_FROM_PROGRAM "../share/tavlo"
#endif

namespace tavlo {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A planted link counts as a file: the user's name is never written through.
bool Present(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

std::vector<std::string> UserFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    if (folder.empty()) return found;
    for (std::string_view name : kUserFileNames) {
        if (Present(folder / name)) found.emplace_back(name);
    }
    return found;
}

}  // namespace

UserEnvironment SystemEnvironment() {
    UserEnvironment environment{Environment("XDG_DATA_HOME"), Environment("HOME"), {}};
    if (environment.home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid());
            user != nullptr && user->pw_dir != nullptr) {
            environment.home = user->pw_dir;
        }
    }
    return environment;
}

DataFolderFacts GatherDataFolderFacts(const fs::path& programFolder,
                                      const UserEnvironment& environment) {
    DataFolderFacts facts;
    facts.programFolder = programFolder;
    facts.programFiles = UserFilesIn(programFolder);
    facts.programFolderWritable = ::access(programFolder.c_str(), W_OK) == 0;
    facts.sharedFolder = (programFolder / TAVLO_SHARED_FROM_PROGRAM).lexically_normal();
    facts.sharedFiles = UserFilesIn(facts.sharedFolder);
    facts.xdgDataHome = environment.xdgDataHome;
    facts.home = environment.home;
    facts.userFiles = UserFilesIn(UserDataFolder(facts.xdgDataHome, facts.home));
    std::error_code error;
    if (fs::is_directory(environment.documentsFolder, error)) {
        facts.documentsFolder = environment.documentsFolder;
    }
    return facts;
}

// Through a temporary file renamed into place, as every save goes: a copy
// cut short (the program killed, the disk full) leaves no short file under
// the user's name, so the next start copies it again.
std::string CarryOutDataFolderPlan(const DataFolderPlan& plan) {
    std::error_code error;
    fs::create_directories(plan.folder, error);
    if (error) return plan.folder.string() + ": " + error.message();
    for (const std::string& name : plan.copies) {
        const fs::path target = plan.folder / name;
        if (Present(target)) continue;
        const fs::path delivered = plan.deliveredFolder / name;
        const TextReadResult read = ReadTextFile(delivered);
        if (!read.ok) return delivered.string() + ": " + read.error;
        // Every byte survives the read and the save; a link planted meanwhile
        // is replaced, never written through. The new file takes saving
        // although the delivered one may be read-only.
        if (auto failed = SaveTextFile(target, read.text, SaveLinks::Replace)) {
            return target.string() + ": " + *failed;
        }
    }
    return {};
}

}  // namespace tavlo
