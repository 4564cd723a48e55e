// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/wav_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace tavlo::audio {

namespace {

// Least significant byte first: 0x12345678 with 4 bytes writes 78 56 34 12.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr int kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint32_t kPcmFormat = 1;

}  // namespace

std::string WavFileBytes(const std::vector<std::int16_t>& interleaved, int channels,
                         int sampleRate) {
    // Each sample takes two bytes, so one second of stereo at 44100 Hz is 88200 samples, or 176400
    // bytes.
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    // Bytes per frame, for example 4 for stereo.
    const auto blockAlign = static_cast<std::uint32_t>(channels * kBitsPerSample / 8);
    std::string out;
    // 44 bytes of header, from "RIFF" through the data size field.
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after this field: the remaining 36 header bytes plus the
    // data.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, kFormatChunkSize, 4);
    PutLittleEndian(out, kPcmFormat, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, for example 44100 × 4 = 176400.
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : interleaved) {
        // Casting to unsigned keeps the two's-complement bit pattern, so -1 is written as FF FF.
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

std::optional<std::string> SaveWavFile(const std::filesystem::path& path,
                                       const std::string& bytes) {
    std::error_code error;
    // With the error_code overload a failed check counts as not a folder, and fopen then reports
    // the real error.
    if (std::filesystem::is_directory(path, error)) return path.string() + " is a folder";
    // A fresh name, created only if nothing of that name exists ("x"), so
    // the write can never follow a link that someone left in its place.
    static int counter = 0;
    // The temporary file sits beside the target, for example out.wav.part1, so the rename stays
    // within one folder.
    std::filesystem::path temporary = path;
    temporary += ".part" + std::to_string(++counter);
    std::FILE* file = std::fopen(temporary.string().c_str(), "wbx");
    // An existing file of the temporary name also fails here, because of "x".
    if (file == nullptr) return "cannot write " + path.string() + ": " + std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Close is checked as well, since buffered bytes may only reach the disk at fclose.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return "cannot write " + path.string() + ": the disk may be full";
    }
    // Rename replaces a file already at path, so readers see either the old file or the whole new
    // one.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot write " + path.string() + ": " + error.message();
    }
    // No message means the file was written.
    return std::nullopt;
}

}  // namespace tavlo::audio
