// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_dir.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "state/log.h"

#ifndef TAVLO_DELIVERED_DATA_DIR
// Used when the build doesn't define the folder. The path is relative, so it is resolved against
// the working directory.
#define TAVLO_DELIVERED_DATA_DIR "data"
#endif

namespace tavlo::test {

namespace fs = std::filesystem;

// Names combine the process id with a counter shared by every TempAppDir in the process, so
// parallel test processes and successive fixtures differ. create_directory returns false when the
// name already exists, and the next counter value is then tried. After 1000 tries the constructor
// throws.
TempAppDir::TempAppDir() {
    static std::atomic<int> counter{0};
    auto base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto candidate =
            base / ("tavlo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempAppDir::~TempAppDir() {
    std::error_code ec;
    // Owner permissions are added first, so files or folders a test made read-only don't block
    // removal. The error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempAppDir::Write(const std::string& name, std::string_view bytes) const {
    // Binary mode with truncation writes the bytes exactly, CRLF included, over any earlier
    // content.
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempAppDir::Read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void TempAppDir::CopyDelivered(const std::string& name) const {
    fs::copy_file(fs::path(TAVLO_DELIVERED_DATA_DIR) / name, file(name),
                  fs::copy_options::overwrite_existing);
}

// The fakes are members declared before `tavlo`. Members are destroyed in reverse order, so the
// pointers stay valid for tavlo's whole life.
TavloFixture::TavloFixture() {
    tavlo.app.AppPath = dir.path();
    tavlo.views = &views;
    tavlo.prompts = &prompts;
    tavlo.clock = &clock;
    tavlo.midiOut = &midi;
}

std::vector<std::string> TavloFixture::LogLines() const {
    std::vector<std::string> lines;
    std::string text = dir.Read(tavlo.log.file.filename().string());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        std::size_t blank = line.find(' ');
        // Everything up to the first space, the "h:m:s " stamp, is dropped. A line with no space
        // is kept whole.
        lines.push_back(blank == std::string::npos ? line : line.substr(blank + 1));
        start = end + 2;
    }
    return lines;
}

void TavloFixture::EnableLog() {
    // The empty log file is created before StartLog runs.
    dir.Write("Tavlo.Log", "");
    StartLog(tavlo);
}

}  // namespace tavlo::test
