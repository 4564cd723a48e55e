// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/console_prompts.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <thread>

namespace tavlo::name {

namespace {
// An error text equal to this marker is treated as no error text at all, so the message is printed
// rather than kept.
constexpr const char* kNoErrorText = "< none >";
}

// Nobody is there to answer: a question is declined.
Answer ConsolePrompts::Ask(const std::string& text, Buttons buttons, Icon, const std::string&) {
    std::cerr << "tavlo-name: " << text << '\n';
    // A question offering only Ok is acknowledged, and any question offering Cancel is cancelled.
    // A yes-or-no question falls through to No.
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            break;
    }
    return Answer::No;
}

bool ConsolePrompts::ShowMessageDialog(const MessageDialogContent& content) {
    // A real error text replaces any earlier one and is not printed here; the caller reads it back
    // through errorText().
    if (!content.errorText.empty() && content.errorText != kNoErrorText) {
        errorText_ = content.errorText;
    } else {
        std::cerr << "tavlo-name: message" << content.codeText << ": " << content.messageText
                  << '\n';
    }
    return false;
}

TimeOfDay SystemClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // std::localtime may return null; the zeroed tm then yields 0:0:0.
    if (const std::tm* parts = std::localtime(&now)) local = *parts;
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t SystemClock::MonotonicMs() {
    using namespace std::chrono;
    // steady_clock never goes backwards, so differences of these values stay non-negative even
    // when the wall clock is changed.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::WaitMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace tavlo::name
