// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen/recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "listen/sound_file_library.h"

namespace tavlo::listen {

namespace {

// The bytes as libsndfile's virtual file, read from memory.
struct MemoryFile {
    // A borrowed view: ReadRecording closes the file before `bytes` goes out of scope.
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// Any `whence` other than SEEK_CUR or SEEK_END counts from the start. The end itself is a valid
// position; beyond it or before the start gives -1 and leaves the position. With 100 bytes,
// SEEK_END and offset -10 give 90.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = file.position + offset;
    if (whence == SEEK_END) target = size + offset;
    if (target < 0 || target > size) return -1;
    file.position = target;
    return file.position;
}

// Copies only what remains: with 100 bytes, position 90 and count 64, n is 10. At the end, or for
// a negative count, n is 0 and the position stays.
sf_count_t Read(void* destination, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    const sf_count_t n =
        std::clamp<sf_count_t>(size - file.position, 0, std::max<sf_count_t>(count, 0));
    if (n > 0)
        std::memcpy(destination, file.bytes.data() + file.position, static_cast<std::size_t>(n));
    file.position += n;
    return n;
}

// The file is opened only for reading, so nothing is ever written.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

// Gives an empty string when the format is accepted. It runs before any frame is read, so the
// channel count that sizes the chunk buffer is at most kMostChannels.
std::string CheckFormat(const SF_INFO& info) {
    if (info.samplerate < kLowestSampleRate || info.samplerate > kHighestSampleRate) {
        return "its sample rate " + std::to_string(info.samplerate) + " Hz is outside 8 to 96 kHz";
    }
    if (info.channels < 1 || info.channels > kMostChannels) {
        return "it has " + std::to_string(info.channels) + " channels (at most 8 are read)";
    }
    return {};
}

// Reads every frame, mixing the channels, up to the longest recording taken.
std::string ReadFrames(const SoundFileLibrary& sf, SNDFILE* file, const SF_INFO& info,
                       Recording& recording) {
    const auto channels = static_cast<std::size_t>(info.channels);
    // The sample limit for the whole recording: 44100 Hz gives 2,646,000.
    const auto most = static_cast<std::size_t>(info.samplerate) * kLongestRecordingSeconds;
    constexpr sf_count_t kChunkFrames = 4096;
    // Interleaved: frame f, channel c lies at f * channels + c.
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    for (;;) {
        const sf_count_t read = sf.sf_readf_float(file, chunk.data(), kChunkFrames);
        // End of data and a read error both end with no problem, keeping the frames read so far.
        if (read <= 0) return {};
        for (sf_count_t f = 0; f < read; ++f) {
            float sum = 0;
            for (std::size_t c = 0; c < channels; ++c)
                sum += chunk[static_cast<std::size_t>(f) * channels + c];
            // The mean of the channels: stereo 0.5 and -0.1 gives 0.2.
            const float mixed = sum / static_cast<float>(channels);
            // A file may hold NaN or endless values in float samples.
            recording.samples.push_back(std::isfinite(mixed) ? std::clamp(mixed, -8.0f, 8.0f)
                                                             : 0.0f);
        }
        // Checked after each chunk, so up to one chunk may be read past the limit before the whole
        // recording is refused; it is never cut short.
        if (recording.samples.size() > most) {
            return "it is longer than " + std::to_string(kLongestRecordingSeconds) + " seconds";
        }
    }
}

}  // namespace

Recording ReadRecording(std::string_view bytes) {
    Recording recording;
    std::string problem;
    const SoundFileLibrary* sf = OpenSoundFileLibrary(problem);
    // When the library is missing, the result has no samples, a rate of 0, and the loader's
    // problem.
    if (sf == nullptr) return {{}, 0, problem};
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    // libsndfile fills `info` with the format it found and passes `memory` to each callback as its
    // user pointer.
    SNDFILE* file = sf->sf_open_virtual(&io, SFM_READ, &info, &memory);
    // No handle exists after a failed open, so sf_strerror is given nullptr.
    if (file == nullptr)
        return {
            {},
            0,
            std::string("it is no sound file that can be read (") + sf->sf_strerror(nullptr) + ")"};
    problem = CheckFormat(info);
    if (problem.empty()) {
        recording.sampleRate = info.samplerate;
        problem = ReadFrames(*sf, file, info, recording);
    }
    // Reached on every path after a successful open, including a refused format and a recording
    // that is too long.
    sf->sf_close(file);
    // Any problem drops the samples and the rate, so a Recording with a problem never holds
    // samples.
    if (!problem.empty()) return {{}, 0, problem};
    return recording;
}

Recording ReadRecordingFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads do not throw. If the status cannot be read, this is false and the
    // open below reports the trouble.
    if (std::filesystem::is_directory(path, error)) return {{}, 0, "it is a folder"};
    const std::string tooLarge =
        "it is larger than " + std::to_string(kLargestFileBytes >> 20) + " MB";
    // Only a regular file has a size worth asking for; a pipe or device is bounded by the read
    // loop instead.
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) > kLargestFileBytes) {
        return {{}, 0, tooLarge};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, 0, std::string("it cannot be opened (") + std::strerror(errno) + ")"};
    // Read at most one block more than allowed, so an endless source ends too.
    std::string bytes;
    std::vector<char> block(1 << 16);
    // A file of exactly the limit is read in full and accepted: the last read returns nothing and
    // fails the stream. Anything longer stops at most one 64 KiB block past the limit.
    while (in && bytes.size() <= kLargestFileBytes) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // gcount is what the last read actually delivered. A short read at the end still appends
        // its bytes before the failed stream ends the loop.
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (bytes.size() > kLargestFileBytes) return {{}, 0, tooLarge};
    return ReadRecording(bytes);
}

}  // namespace tavlo::listen
