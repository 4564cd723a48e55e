// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/listen_button.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "state/chord_listen.h"
#include "state/tavlo.h"
#include "ui/microphone.h"

namespace tavlo {

namespace {

// The click recording, the cap on a hold and the click/hold boundary are in milliseconds; level
// readings come every kLevelStepMs.
constexpr int kClickRecordingMs = 2000;
constexpr int kLongestHoldMs = 10'000;
constexpr int kShortestHoldMs = 500;  // a shorter press is a click
constexpr int kLevelStepMs = 50;
constexpr const char* kIdleTip =
    "Hold to listen while you strum, or click to listen for two seconds";

}  // namespace

ListenButton::ListenButton(Tavlo& tavlo, QWidget* parent) : QWidget(parent), tavlo_(tavlo) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button_ = new QPushButton("Listen", this);
    button_->setObjectName("ListenCommand");
    button_->setToolTip(kIdleTip);
    meter_ = new QProgressBar(this);
    meter_->setObjectName("ListenLevel");
    meter_->setRange(0, 100);
    meter_->setValue(0);
    meter_->setTextVisible(false);
    meter_->setToolTip("Input level");
    layout->addWidget(button_, 3);
    layout->addWidget(meter_, 2);
    levelTimer_ = new QTimer(this);
    levelTimer_->setInterval(kLevelStepMs);
    endTimer_ = new QTimer(this);
    endTimer_->setSingleShot(true);
    connect(levelTimer_, &QTimer::timeout, this, &ListenButton::ShowLevel);
    connect(endTimer_, &QTimer::timeout, this, &ListenButton::Stop);
    // A press starts recording and arms the end timer as a cap, so even a hold that is never
    // released stops after kLongestHoldMs.
    connect(button_, &QPushButton::pressed, this, [this] {
        if (listening_) return;
        Start();
        endTimer_->start(kLongestHoldMs);
    });
    // Releasing after at least 500 ms ends a hold at once. A shorter press counts as a click, and
    // recording goes on until 2 s after the press: released at 200 ms, the end timer restarts with
    // 1800 ms, replacing the 10-s cap.
    connect(button_, &QPushButton::released, this, [this] {
        if (!listening_) return;
        const int held = static_cast<int>(held_.elapsed());
        if (held >= kShortestHoldMs) {
            Stop();
        } else {
            endTimer_->start(kClickRecordingMs - held);
        }
    });
}

// An opened microphone that reports an empty input name is treated as having no device. One
// problem string drives the enabled state, the tooltip and the InputChecked signal.
void ListenButton::CheckInput() {
    std::string problem;
    microphone_ = OpenMicrophone(problem);
    if (microphone_ != nullptr && microphone_->InputName().empty()) {
        problem = "No sound input device was found: Listen needs a microphone";
    }
    button_->setEnabled(problem.empty());
    meter_->setEnabled(problem.empty());
    button_->setToolTip(problem.empty() ? kIdleTip : QString::fromStdString(problem));
    emit InputChecked(problem.empty(), QString::fromStdString(problem));
}

// Ignored while a recording runs or while the button is disabled.
void ListenButton::ListenOnce() {
    if (listening_ || !button_->isEnabled()) return;
    Start();
    endTimer_->start(kClickRecordingMs);
}

// The microphone is opened lazily; if there is still none, Start returns without a message. A
// failed start shows its problem under the button and leaves listening_ false.
void ListenButton::Start() {
    if (microphone_ == nullptr) CheckInput();
    if (microphone_ == nullptr) return;
    std::string problem;
    if (!microphone_->Start(problem)) {
        QToolTip::showText(button_->mapToGlobal(QPoint(0, button_->height())),
                           QString::fromStdString(problem), button_);
        return;
    }
    listening_ = true;
    // Hold time is measured from the moment recording actually began.
    held_.start();
    button_->setText("Listening...");
    levelTimer_->start();
}

// The guard makes a second call harmless, such as the end timer firing after a hold already
// stopped. The recorded samples and their rate go to OnRecordingHeard, and any problem it returns
// is shown under the button.
void ListenButton::Stop() {
    if (!listening_) return;
    listening_ = false;
    endTimer_->stop();
    levelTimer_->stop();
    meter_->setValue(0);
    button_->setText("Listen");
    int sampleRate = 0;
    const std::vector<float> samples = microphone_->Stop(sampleRate);
    const std::string problem = OnRecordingHeard(tavlo_, samples, sampleRate);
    if (!problem.empty()) {
        QToolTip::showText(button_->mapToGlobal(QPoint(0, button_->height())),
                           QString::fromStdString(problem), button_);
    }
}

void ListenButton::ShowLevel() {
    if (!listening_) return;
    const float level = microphone_->TakeLevel();
    // In decibels from -60 dB full scale up, as a level meter reads.
    const double db = level > 0 ? 20.0 * std::log10(level) : -60.0;
    // Maps -60 to 0 dB onto 0 to 100: a level of 0.1 is -20 dB and reads (40 / 60) × 100 ≈ 66.
    // Silence reads 0, and levels above full scale are clamped to 100.
    meter_->setValue(static_cast<int>(std::clamp((db + 60.0) / 60.0 * 100.0, 0.0, 100.0)));
}

}  // namespace tavlo
