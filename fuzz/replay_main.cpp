// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's checks once over given files and folders, without
// libFuzzer: the tests replay the kept findings and the seed files through
// the same read-save-read promises the fuzzer holds the readers to. A broken
// promise aborts, so the test fails with the target's own message.
//   replay_<target> FILE_OR_FOLDER...

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// Every regular file under a folder, in name order so that runs repeat.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::error_code& ec) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path given = argv[i];
        std::error_code ec;
        if (fs::is_directory(given, ec)) {
            const std::vector<fs::path> found = FilesUnder(given, ec);
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(given, ec)) {
            files.push_back(given);
        }
        if (ec || !fs::exists(given)) {
            std::fprintf(stderr, "cannot read %s\n", given.c_str());
            return 1;
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no input files\n");
        return 1;
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s\n", file.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
