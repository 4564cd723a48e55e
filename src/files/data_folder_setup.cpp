#include "files/data_folder_setup.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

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

std::string CarryOutDataFolderPlan(const DataFolderPlan& plan) {
    std::error_code error;
    fs::create_directories(plan.folder, error);
    if (error) return plan.folder.string() + ": " + error.message();
    for (const std::string& name : plan.copies) {
        const fs::path target = plan.folder / name;
        if (Present(target)) continue;
        fs::copy_file(plan.deliveredFolder / name, target, fs::copy_options::skip_existing, error);
        // The delivered copy may be read-only; the user's must take saving.
        if (!error) fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
        if (error) return target.string() + ": " + error.message();
    }
    return {};
}

}  // namespace tavlo
