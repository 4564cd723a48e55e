// SPDX-License-Identifier: GPL-3.0-or-later
// Reading sound files: the formats and layouts a recording comes in, and
// the refusals of what is no recording, or too long or too large to be one.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "listen/recording.h"
#include "strum_support.h"

namespace tavlo::test {
namespace {

using listen::ReadRecording;
using listen::ReadRecordingFile;
using listen::Recording;

// A sawtooth repeating every 100 samples, from -0.25 up to 0.245 at i = 99, kept well inside full
// scale.
std::vector<float> Ramp(std::size_t n) {
    std::vector<float> samples(n);
    for (std::size_t i = 0; i < n; ++i) samples[i] = float(i % 100) / 200.0f - 0.25f;
    return samples;
}

// A file written by libsndfile itself, in any of its formats.
std::filesystem::path WriteSoundFile(const std::string& name, int format, int rate, int channels,
                                     const std::vector<float>& mono) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    // Zeroed first, so only rate, channel count and format are set for writing.
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // sf_strerror(nullptr) gives the message of the last failed open.
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> frames;
    // Each mono sample is repeated once per channel, so every frame's channels are equal and the
    // mix read back should match the mono ramp.
    for (float sample : mono) frames.insert(frames.end(), std::size_t(channels), sample);
    // The count is in frames, not samples, hence mono.size() and not frames.size().
    sf_writef_float(file, frames.data(), sf_count_t(mono.size()));
    sf_close(file);
    return path;
}

TEST(Recording, ReadsTheFormatsARecordingComesIn) {
    const std::vector<float> mono = Ramp(4000);
    struct Case {
        const char* name;
        int format;
        int rate;
        int channels;
        float tolerance;
    };
    for (const Case& c : {Case{"r16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1e-4f},
                          Case{"r24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 96000, 1, 1e-6f},
                          Case{"r32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 48000, 2, 1e-6f},
                          Case{"rf.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8000, 1, 1e-7f},
                          Case{"r.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 2, 1e-4f},
                          Case{"r.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, 0.05f}}) {
        const auto path = WriteSoundFile(c.name, c.format, c.rate, c.channels, mono);
        const Recording recording = ReadRecordingFile(path);
        // The file is removed before the assertions, so a failing case leaves no file behind.
        std::filesystem::remove(path);
        ASSERT_EQ(recording.problem, "") << c.name;
        EXPECT_EQ(recording.sampleRate, c.rate) << c.name;
        // The decoded length may be up to 100 samples short of what was written.
        ASSERT_GE(recording.samples.size(), mono.size() - 100) << c.name;
        double error = 0;
        // Mean absolute error over samples 1000 to 2999, away from both ends. The 16-bit cases
        // have a step of about 3e-5, inside 1e-4, and the lossy Vorbis case gets 0.05.
        for (std::size_t i = 1000; i < 3000; ++i) error += std::abs(recording.samples[i] - mono[i]);
        EXPECT_LT(error / 2000, c.tolerance) << c.name;
    }
}

TEST(Recording, ChannelsAreMixed) {
    // No samples, so only the 44-byte header is made, for two channels, and its data size is 0.
    std::string bytes = WavBytes({}, 8000, 2);
    // Left full, right silent: the mix is half.
    bytes.resize(bytes.size());
    // Left 16384/32768 = 0.5 and right 0 give a mix of 0.25 in each of the two frames.
    const std::vector<std::int16_t> frames = {16384, 0, 16384, 0};
    for (std::int16_t sample : frames) AppendLittleEndian(bytes, std::uint16_t(sample), 2);
    // The data size field sits at bytes 40 to 43: 4 samples of 2 bytes each give 8.
    bytes[40] = 8;  // the data chunk's size
    const Recording recording = ReadRecording(bytes);
    ASSERT_EQ(recording.problem, "");
    ASSERT_EQ(recording.samples.size(), 2u);
    EXPECT_NEAR(recording.samples[0], 0.25f, 1e-4f);
}

TEST(Recording, RefusesWhatIsNoRecording) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    // One second at 8 kHz, used by each WAV case.
    const std::vector<float> second(8000, 0.1f);
    for (const Case& c : {
             Case{"nothing", "", "it is no sound file that can be read"},
             Case{"text", "hello, this is no sound", "it is no sound file that can be read"},
             Case{"a header cut short", WavBytes(second, 8000).substr(0, 20),
                  "it is no sound file that can be read"},
             Case{"a rate too low", WavBytes(second, 4000),
                  "its sample rate 4000 Hz is outside 8 to 96 kHz"},
             Case{"a rate too high", WavBytes(second, 192000),
                  "its sample rate 192000 Hz is outside 8 to 96 kHz"},
             Case{"too many channels", WavBytes(second, 8000, 9),
                  "it has 9 channels (at most 8 are read)"},
             Case{"too long", WavBytes(std::vector<float>(8000 * 61, 0.0f), 8000),
                  "it is longer than 60 seconds"},
         }) {
        const Recording recording = ReadRecording(c.bytes);
        // Only the start of the problem is compared, so extra detail after it still matches. Every
        // refusal must also leave no samples.
        EXPECT_EQ(recording.problem.substr(0, std::string(c.problem).size()), c.problem) << c.what;
        EXPECT_TRUE(recording.samples.empty()) << c.what;
    }
}

TEST(Recording, EndlessOrHugeFilesAreNotReadWhole) {
    // /dev/zero never ends, so this result shows the reader stops by size rather than reading to
    // the end.
    EXPECT_EQ(ReadRecordingFile("/dev/zero").problem, "it is larger than 64 MB");
    const std::filesystem::path huge = std::filesystem::temp_directory_path() / "tavlo_huge.wav";
    { std::ofstream(huge) << "RIFF"; }
    // resize_file pads with zero bytes, giving a file one byte over kLargestFileBytes that begins
    // with "RIFF".
    std::filesystem::resize_file(huge, listen::kLargestFileBytes + 1);
    EXPECT_EQ(ReadRecordingFile(huge).problem, "it is larger than 64 MB");
    std::filesystem::remove(huge);
    // The temp directory itself stands for a path that is a folder.
    EXPECT_EQ(ReadRecordingFile(std::filesystem::temp_directory_path()).problem, "it is a folder");
    EXPECT_EQ(ReadRecordingFile("/no/such/file.wav").problem,
              "it cannot be opened (No such file or directory)");
}

// Samples a float file may hold that are no numbers read as silence.
TEST(Recording, FloatSamplesThatAreNoNumbers) {
    // NaN, both infinities and 1e30, far beyond full scale, are written as 32-bit floats. The test
    // asks only that every sample read back is finite, not any particular value.
    const std::vector<float> odd = {NAN, INFINITY, -INFINITY, 1e30f, 0.5f};
    const auto path = WriteSoundFile("rnan.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8000, 1, odd);
    const Recording recording = ReadRecordingFile(path);
    std::filesystem::remove(path);
    ASSERT_EQ(recording.problem, "");
    for (float sample : recording.samples) EXPECT_TRUE(std::isfinite(sample));
}

}  // namespace
}  // namespace tavlo::test
