// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests run with a QApplication, on Qt's offscreen platform unless told otherwise.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>

namespace {

// A dialog that nobody answers waits for ever. Each test gets this long, then
// the alarm ends the whole run with a failure instead of a hang.
constexpr unsigned kSecondsPerTest = 120;

class TimeLimit : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { ::alarm(kSecondsPerTest); }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { ::alarm(0); }
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TimeLimit);
    return RUN_ALL_TESTS();
}
