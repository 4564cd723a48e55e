// SPDX-License-Identifier: GPL-3.0-or-later
// The Song window in the running program: a song opened, a chord clicked
// onto the fingerboard, transposed, the capo suggested, saved and exported.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_fixture.h"
#include "state/song_window.h"
#include "ui/song_export.h"
#include "ui/song_form.h"
#include "ui/song_views.h"
#include "ui/toolbar.h"

namespace tavlo::test {
namespace {

// H7 is not read as a chord, so it is reported as unread and survives transposing unchanged. The
// unknown directive must come through saving untouched.
constexpr const char* kSong =
    "{title: Capo Song}\n{key: Eb}\n{x_unknown: kept}\n"
    "[Eb]Down in the [Ab]valley, the [Bb]valley so [Eb]low\n"
    "[Cm]Hang your head [Ab]over, hear the [H7]wind [Eb]blow\n";

class SongWindowUiTest : public ::testing::Test {
  protected:
    FrameFixture app;
    Tavlo& tavlo = app.f.tavlo;
    std::filesystem::path file;

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        // One file per test: ctest runs the tests of this fixture side by side.
        file = std::filesystem::temp_directory_path() /
               (std::string("tavlo_song_window_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cho");
        // The file is written in binary mode, so Bytes can later compare it byte for byte with
        // kSong without any newline translation.
        std::ofstream(file, std::ios::binary) << kSong;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps TearDown from throwing if the file is already gone.
        std::filesystem::remove(file, ignored);
    }

    SongForm& Window() { return *app.frame->Song(); }
    SongState& Song() { return Window().State(); }
    // Reads the whole file in binary mode, so the saved text can be compared exactly.
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(SongWindowUiTest, OpenedClickedTransposedAndSaved) {
    app.Main().Menu().songWindow->trigger();
    ASSERT_TRUE(Window().isVisible());
    // Opening the song does not refresh the window's labels, so UpdateSong is called before they
    // are checked.
    ASSERT_TRUE(OnSongOpened(tavlo, Song(), file));
    Window().UpdateSong();
    EXPECT_EQ(Window().TitleLabel()->text(), "Capo Song");
    EXPECT_EQ(Window().KeyLabel()->text(), "Key: Eb");
    EXPECT_EQ(Window().UnreadLabel()->text(), "1 chord not read: H7");

    // The first Eb in the lyrics onto the fingerboard.
    QTest::mouseClick(Window().Lyrics(), Qt::LeftButton, {}, Window().Lyrics()->ChordCentre(0));
    ASSERT_TRUE(Song().sheet.grips.grips[0]);
    const Voicing& grip = *Song().sheet.grips.grips[0];
    EXPECT_EQ(std::vector<int>(tavlo.fingering.Fret.begin(), tavlo.fingering.Fret.begin() + 6),
              std::vector<int>(grip.frets.begin(), grip.frets.begin() + 6));
    EXPECT_EQ(Song().chosen, 0);

    // The strip holds each distinct chord that has a grip once: Eb Ab Bb Cm.
    EXPECT_EQ(StripCharts(tavlo, Song()).size(), 4u);

    // Key Eb with capo 3 lets the chord be played as a C shape, since C raised three semitones is
    // Eb.
    Window().findChild<QPushButton*>("SongSuggestCapoButton")->click();
    EXPECT_EQ(Window().CapoSpin()->value(), 3);
    EXPECT_EQ(StripCharts(tavlo, Song())[0].caption, "C shape, sounds Eb");

    // Each Up click raises the key by one semitone, so two clicks take Eb to F.
    Window().findChild<QPushButton*>("SongUpButton")->click();
    Window().findChild<QPushButton*>("SongUpButton")->click();
    EXPECT_EQ(Window().KeyLabel()->text(), "Key: F, transposed +2");
    EXPECT_EQ(Bytes(file), kSong) << "nothing is written before Save";

    // On saving, the key line becomes F, {capo: 3} is added after the unknown directive, and every
    // chord that was read moves up two semitones: Bb to C and Cm to Dm.
    ASSERT_TRUE(OnSongSaved(tavlo, Song(), file, false));
    EXPECT_EQ(Bytes(file),
              "{title: Capo Song}\n{key: F}\n{x_unknown: kept}\n{capo: 3}\n"
              "[F]Down in the [Bb]valley, the [C]valley so [F]low\n"
              "[Dm]Hang your head [Bb]over, hear the [H7]wind [F]blow\n");

    const QString pdf =
        QString::fromStdString((file.parent_path() / "tavlo_song_test.pdf").string());
    // An empty string means the export reported no error.
    EXPECT_EQ(ExportSongPdf(tavlo, Song(), pdf), "");
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first five bytes of every PDF file are "%PDF-".
    EXPECT_EQ(written.read(5), "%PDF-");
    written.remove();
}

TEST_F(SongWindowUiTest, AFileThatIsNoSongLeavesTheOpenSong) {
    ASSERT_TRUE(OnSongOpened(tavlo, Song(), file));
    const std::filesystem::path binary = file.parent_path() / "tavlo_song_binary.cho";
    // The length argument keeps the embedded NUL bytes, which the plain string constructor would
    // stop at.
    std::ofstream(binary, std::ios::binary) << std::string("\0\0\0{title: x}", 14);
    EXPECT_FALSE(OnSongOpened(tavlo, Song(), binary));
    // The failed open left the song that was already open in place.
    EXPECT_EQ(Song().sheet.title, "Capo Song");
    std::filesystem::remove(binary);
}

}  // namespace
}  // namespace tavlo::test
