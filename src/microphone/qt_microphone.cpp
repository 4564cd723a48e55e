// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone plugin: the default input recorded through Qt Multimedia's
// QAudioSource, its channels mixed to one.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "ui/microphone.h"

namespace tavlo {

namespace {

// The rate asked for first; if the device refuses 44.1 kHz mono float, Start falls back to the
// device's preferred format, and Stop reports whatever rate that format has.
constexpr int kWantedRate = 44'100;

// Recorded samples pile up in samples_ from Start until Stop hands them over. TakeLevel can be
// polled in between and returns the peak since the last poll. Read converts the bytes and is
// driven both by the device's readyRead signal and by direct calls.
class QtMicrophone : public Microphone {
  public:
    std::string InputName() override {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        return device.isNull() ? std::string() : device.description().toStdString();
    }

    bool Start(std::string& problem) override {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) {
            problem = "no sound input device";
            return false;
        }
        QAudioFormat format;
        format.setSampleRate(kWantedRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Float);
        // The fallback may bring several channels, another sample format or another rate, so Read
        // and Sample take all of these from format_ rather than from the wanted values.
        if (!device.isFormatSupported(format)) format = device.preferredFormat();
        format_ = format;
        // Clearing here also gives a fresh buffer after Stop has moved the last one out.
        samples_.clear();
        level_ = 0;
        source_ = std::make_unique<QAudioSource>(device, format);
        input_ = source_->start();
        if (input_ == nullptr) {
            problem = "the sound input cannot be opened";
            // Dropping the source leaves input_ null, so a later Read, TakeLevel or Stop finds
            // nothing to read.
            source_.reset();
            return false;
        }
        // The connection's context is source_, so it ends when source_ is reset. TakeLevel and
        // Stop also call Read directly, to drain bytes that no signal has announced yet.
        QObject::connect(input_, &QIODevice::readyRead, source_.get(), [this] { Read(); });
        return true;
    }

    float TakeLevel() override {
        Read();
        const float level = level_;
        level_ = 0;
        return level;
    }

    std::vector<float> Stop(int& sampleRate) override {
        Read();
        if (source_) source_->stop();
        source_.reset();
        input_ = nullptr;
        sampleRate = format_.sampleRate();
        return std::move(samples_);
    }

  private:
    // Scales one raw sample to about -1 to 1: Int16 -16384 gives -0.5 and UInt8 192 gives 0.5.
    // memcpy reads values that may sit unaligned in the byte array. Non-finite floats and formats
    // not listed give 0.
    float Sample(const char* at) const {
        switch (format_.sampleFormat()) {
            case QAudioFormat::UInt8:
                return (static_cast<unsigned char>(*at) - 128) / 128.0f;
            case QAudioFormat::Int16: {
                std::int16_t value;
                std::memcpy(&value, at, sizeof value);
                return value / 32768.0f;
            }
            case QAudioFormat::Int32: {
                std::int32_t value;
                std::memcpy(&value, at, sizeof value);
                return static_cast<float>(value / 2147483648.0);
            }
            case QAudioFormat::Float: {
                float value;
                std::memcpy(&value, at, sizeof value);
                return std::isfinite(value) ? value : 0.0f;
            }
            default:
                return 0.0f;
        }
    }

    // Takes every pending byte and turns each whole frame into one sample, the average of its
    // channels: a stereo frame of 0.4 and -0.2 gives 0.1.
    void Read() {
        if (input_ == nullptr) return;
        const QByteArray bytes = input_->readAll();
        const int frameBytes = format_.bytesPerFrame();
        const int channels = std::max(1, format_.channelCount());
        const int sampleBytes = format_.bytesPerSample();
        // A zero frame size would make the loop below step by nothing and never end.
        if (frameBytes <= 0 || sampleBytes <= 0) return;
        for (qsizetype at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += Sample(bytes.constData() + at + c * sampleBytes);
            const float mixed = sum / static_cast<float>(channels);
            samples_.push_back(mixed);
            // The peak of the mixed signal, kept until TakeLevel reads it and sets it back to 0.
            level_ = std::max(level_, std::abs(mixed));
        }
    }

    QAudioFormat format_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    std::vector<float> samples_;
    float level_ = 0;
};

}  // namespace

}  // namespace tavlo

// The plugin's C entry point returns a new object made with new, which the caller must delete.
extern "C" tavlo::Microphone* TavloCreateMicrophone() {
    return new tavlo::QtMicrophone();
}
