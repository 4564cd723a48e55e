// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence: its log lines, the windows it opens, and the way it
// stops when a data file cannot be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fake_shell.h"
#include "state/chord_workshop.h"
#include "state/diagram_window.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

// The rule of 62 dashes frames the banner at the top of the log and comes again as the second-last
// line of a successful start.
const std::string kRule(62, '-');
// This text is passed to RunStartup and must come back unchanged after "EXE date: " in the banner.
constexpr const char* kExeDate = "13.12.2026 18:54:08";

// Records which windows were on screen whenever a numbered message showed.
class WatchingPrompts : public ScriptedPrompts {
  public:
    // The prompts keep a reference to the shell and read its window flags live at each dialog. The
    // fixture therefore declares shell before prompts, so the shell is built first.
    explicit WatchingPrompts(const RecordingShell& shell) : shell_(shell) {}
    // Each shown message dialog adds one entry here, in the order the dialogs came.
    std::vector<std::string> screens;

    // The label is built from the windows visible at that moment. For example, splash and main up
    // with no views gives "splash+main", and main alone gives "+main". The call then goes on to
    // the scripted base, so the answers and the dialog record still apply.
    bool ShowMessageDialog(const MessageDialogContent& content) override {
        std::string screen = shell_.splashOnScreen ? "splash" : "";
        if (shell_.mainOnScreen) screen += "+main";
        if (shell_.viewsOnScreen > 0) screen += "+views";
        screens.push_back(screen);
        return ScriptedPrompts::ShowMessageDialog(content);
    }

  private:
    const RecordingShell& shell_;
};

// The fixture gives each test a fresh program folder, a recording shell and prompts that watch
// that shell. All of them are reached through Start().
class StartupTest : public ::testing::Test {
  protected:
    TavloFixture f;
    RecordingShell shell;
    // This member is built from shell, so it must stay declared after shell.
    WatchingPrompts prompts{shell};

    // Every message the program shows during the test goes through the watching prompts, so each
    // dialog is recorded together with its screen.
    StartupTest() { f.tavlo.prompts = &prompts; }

    // This copies the delivered data files into the fixture folder. Tests that alter a file must
    // do so after this call, or the copy would overwrite the change.
    void CopyDataFiles() { test::CopyDataFiles(f.dir); }
    // Without Tavlo.ini the program's folder is no portable one, and the
    // user's data folder serves, here an empty one.
    TempAppDir userData;
    // Start runs RunStartup with the fixture folder as the program folder, kExeDate as the EXE
    // date text, and the empty userData folder.
    StartupResult Start() {
        return RunStartup(f.tavlo, shell,
                          {f.dir.path(), kExeDate, {userData.path().string(), "", {}}});
    }
    // This returns the full path of a file in the program folder, written the way the log lines
    // name it.
    std::string Path(const char* name) const { return (f.dir.path() / name).string(); }

    // The snapshot maps each file name in the program folder to its content, leaving out
    // Tavlo.Log, which start-up writes even when it fails. Two equal snapshots mean nothing else
    // was written.
    std::map<std::string, std::string> FolderContents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(f.dir.path())) {
            std::string name = entry.path().filename().string();
            if (name != "Tavlo.Log") files[name] = f.dir.Read(name);
        }
        return files;
    }
};

// True when every line of `wanted` occurs in `lines`, in this order.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    // Each wanted line is searched from just past the previous match, so the lines must appear in
    // order but may have other lines between them. For example, with lines {a, x, b}, wanted {a,
    // b} is true and wanted {b, a} is false. A repeated wanted line needs its own later
    // occurrence, and an empty wanted list is true.
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) return false;
        ++at;
    }
    return true;
}

TEST_F(StartupTest, WritesTheBannerAndEveryStepToAnExistingLog) {
    CopyDataFiles();
    // An existing log file is what turns logging on; the test CreatesNoLogFileWhenThereIsNone
    // shows that without one, none is made.
    f.dir.Write("Tavlo.Log", "a line of an earlier run\r\n");

    ASSERT_EQ(Start(), StartupResult::Ok);

    std::vector<std::string> lines = f.LogLines();
    std::vector<std::string> banner = {
        kRule,
        "Starting Tavlo from " + f.dir.path().string() + ". This is gonna be fun!",
        "Tavlo version: v2.2",
        std::string("EXE date: ") + kExeDate,
        kRule,
        "Showing Tavlo splash",
        "Creating MessageTable",
        "Restoring Tavlo workspace (" + Path("Tavlo.ini") + ")",
        "Creating NoteLookupTable",
        "Creating ScaleLookupTable",
        "Creating IntervalLookupTable",
        "Creating IntervalTable",
        "Creating IntervalSortTable",
        "Restoring chords and modes (" + Path("Chords.dat") + ")",
        "Restoring instruments and tunings (" + Path("Instrums.dat") + ")",
        "Initializing MIDI interface",
        "Creating MidiPatchesTable",
        "Showing Tavlo Toolbar",
    };
    // Requiring the banner plus three closing lines keeps both slices below inside the vector.
    ASSERT_GE(lines.size(), banner.size() + 3);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + banner.size()), banner);
    // A successful start ends with the closing words, the rule, and the line of an empty text.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"All set, there we go!", kRule, ""}));
    // The line of an empty text holds the time and one blank.
    std::string raw = f.dir.Read("Tavlo.Log");
    // LogLines gives only the texts, so the time in front of each line is checked on the raw file.
    EXPECT_TRUE(raw.ends_with("\r\n9:5:7 \r\n"));
    // The earlier run's text is gone, so start-up rewrites the log rather than appending to it.
    EXPECT_EQ(raw.find("earlier run"), std::string::npos);
}

TEST_F(StartupTest, OpensTheSavedWindowsThenTheMainWindowThenClosesTheSplash) {
    CopyDataFiles();
    // The pointer is set once here, and that call is then wiped from the record. This way the
    // first recorded view call belongs to start-up.
    f.tavlo.views->SetBusyPointer(false);  // nothing before the start-up counts
    f.views.calls.clear();

    ASSERT_EQ(Start(), StartupResult::Ok);

    // The delivered workspace has the fingerboard and chord diagram open.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"ShowSplash", "ShowFingerboard", "ShowDiagram",
                                                     "ShowMainWindow", "CloseSplash"}));
    ASSERT_FALSE(f.views.calls.empty());
    // Start-up wraps its work in the busy pointer and ends on the normal pointer.
    EXPECT_EQ(f.views.calls.front(), "BusyPointer");
    EXPECT_EQ(f.views.calls.back(), "NormalPointer");
    // These four calls must occur in this order, though other view calls may fall between them.
    EXPECT_TRUE(InOrder(f.views.calls, {"ShowInstrumentList", "ShowInstrumentMIDIPatch",
                                        "UpdateFingerboard", "NormalPointer"}));
}

TEST_F(StartupTest, ShowsNoViewWindowWhoseFlagIsOff) {
    CopyDataFiles();
    std::string ini = f.dir.Read("Tavlo.ini");
    // The replace covers six characters, "#TRUE#" only, and keeps the comma, so "#TRUE#," becomes
    // "#FALSE#,". Each search starts again from the top. The loop ends because a replaced spot no
    // longer holds "#TRUE#,".
    for (std::string::size_type at; (at = ini.find("#TRUE#,")) != std::string::npos;) {
        ini.replace(at, 6, "#FALSE#");
    }
    f.dir.Write("Tavlo.ini", ini);

    ASSERT_EQ(Start(), StartupResult::Ok);

    // With every flag off, no fingerboard or diagram window opens; only the splash and the main
    // window appear.
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"ShowSplash", "ShowMainWindow", "CloseSplash"}));
}

TEST_F(StartupTest, LeavesTheAnalysisEmptyAndTheMainWindowReady) {
    CopyDataFiles();
    // Leftover state is planted before start-up so the checks below show that start-up resets it.
    // The seventh value is already -1 and is not checked.
    f.tavlo.fingering.Fret = {3, 2, 0, 1, 0, 5, -1};
    f.tavlo.scan.SelectedScanResult = 4;
    f.tavlo.SelectedKeyboardKey = 12;

    ASSERT_EQ(Start(), StartupResult::Ok);

    for (int s = 0; s < 6; ++s) EXPECT_EQ(f.tavlo.fingering.Fret[static_cast<std::size_t>(s)], -1);
    EXPECT_EQ(f.tavlo.SelectedKeyboardKey, -1);
    EXPECT_EQ(f.tavlo.windows.ToolbarWidth, kToolbarDesignWidth);
    EXPECT_EQ(f.tavlo.windows.ToolbarHeight, kToolbarDesignHeight);
    EXPECT_FALSE(f.tavlo.toolbar.instrumentList.items.empty());
    // The capo list holds 13 entries after start-up.
    EXPECT_EQ(f.tavlo.toolbar.capoList.items.size(), 13u);
    EXPECT_EQ(f.tavlo.toolbar.instrumentSoundText, "MIDI: Acoustic Guitar (steel)");
    EXPECT_EQ(f.tavlo.app.ChordFileHeader, "[Chord File Format (cff) v2.0]");
    EXPECT_EQ(ToolbarCaption(f.tavlo), "Tavlo v2.2");
    // A clean start shows no dialog at all.
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST_F(StartupTest, CreatesNoLogFileWhenThereIsNone) {
    CopyDataFiles();

    ASSERT_EQ(Start(), StartupResult::Ok);
    // This scripts the single answer the exit procedure asks for.
    prompts.answers = {Answer::No};
    ASSERT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::Close);
    // The program is unloaded too, so any log file written at shutdown would also show up in the
    // folder check.
    UnloadTavlo(f.tavlo, shell);

    EXPECT_FALSE(f.tavlo.log.LogEnabled);
    for (const auto& entry : fs::directory_iterator(f.dir.path())) {
        std::string name = entry.path().filename().string();
        // Names are lower-cased first, so a log file in any letter case fails the check.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(name, "tavlo.log");
    }
}

// Each case names one data file to break, either by deleting it or by cutting it short.
struct FailureCase {
    const char* file;
    std::string content;  // empty: the file is missing
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.file << (c.content.empty() ? " missing" : " cut short");
}

class StartupFailureTest : public StartupTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartupFailureTest, ReportsMessageFiveAndStopsBeforeAnyWindow) {
    const FailureCase& failure = GetParam();
    CopyDataFiles();
    // An empty content means the file is deleted; otherwise the file is overwritten with the short
    // text.
    if (failure.content.empty()) {
        fs::remove(f.dir.file(failure.file));
    } else {
        f.dir.Write(failure.file, failure.content);
    }
    // An empty log turns logging on, so the log checks at the end have lines to read.
    f.dir.Write("Tavlo.Log", "");
    auto before = FolderContents();

    EXPECT_EQ(Start(), StartupResult::Failed);

    ASSERT_EQ(prompts.dialogs.size(), 1u);
    // The code text is compared exactly, leading blank included.
    EXPECT_EQ(prompts.dialogs[0].codeText, " 205");
    // Using rfind with position 0 tests a prefix: the error must begin with the file name and ":
    // ".
    EXPECT_EQ(prompts.dialogs[0].errorText.rfind(std::string(failure.file) + ": ", 0), 0u)
        << prompts.dialogs[0].errorText;
    EXPECT_FALSE(prompts.dialogs[0].checkEnabled);
    // Exactly one dialog was shown, and only the splash was on screen at that time.
    EXPECT_EQ(prompts.screens, std::vector<std::string>{"splash"});
    // No window besides the splash was shown, and the splash was not closed through the shell.
    EXPECT_EQ(shell.calls, std::vector<std::string>{"ShowSplash"});
    EXPECT_TRUE(prompts.questions.empty());  // no save question
    EXPECT_EQ(FolderContents(), before);     // nothing saved
    // The pointer is back to normal even though start-up failed.
    EXPECT_EQ(f.views.calls.back(), "NormalPointer");
    std::vector<std::string> lines = f.LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Showing Tavlo Toolbar"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "All set, there we go!"), 0);
}

// Three cases delete a file; the three-line Tavlo.ini is the only case that is cut short.
INSTANTIATE_TEST_SUITE_P(DataFiles, StartupFailureTest,
                         ::testing::Values(FailureCase{"Tavlo.ini", ""},
                                           FailureCase{"Tavlo.ini", "0\r\n0\r\n0\r\n"},
                                           FailureCase{"Chords.dat", ""},
                                           FailureCase{"Instrums.dat", ""}));

// A hand-edited workspace may silence message 5; a library that cannot be
// read still ends the program, so the user must be told why.
TEST_F(StartupTest, FailureThatEndsTheProgramShowsEvenWhenSilenced) {
    CopyDataFiles();
    std::string workspace = f.dir.Read("Tavlo.ini");
    std::size_t line50 = 0;
    for (int line = 1; line < 50; ++line) line50 = workspace.find("\r\n", line50) + 2;
    workspace.replace(line50, workspace.find("\r\n", line50) - line50, "#FALSE#");
    f.dir.Write("Tavlo.ini", workspace);
    for (const char* file : {"Chords.dat", "Instrums.dat"}) {
        SCOPED_TRACE(file);
        // CopyDataFiles restores every file, including the library broken in the previous pass.
        // The edited workspace is therefore written again after each copy.
        CopyDataFiles();
        f.dir.Write("Tavlo.ini", workspace);
        f.dir.Write(file, "not a library");
        // Dialogs from the previous pass are cleared so the count of one applies to this file
        // alone.
        prompts.dialogs.clear();
        EXPECT_EQ(Start(), StartupResult::Failed);
        // The flag really is off, yet the failing start still shows its one dialog.
        EXPECT_FALSE(f.tavlo.messages.MessageShowFlags[5]);
        ASSERT_EQ(prompts.dialogs.size(), 1u);
        EXPECT_EQ(prompts.dialogs[0].errorText.rfind(std::string(file) + ": ", 0), 0u);
    }
}

// A workspace saved against a longer chord library: its template key, mode
// or chord type may point past what a shortened Chords.dat holds. The
// program starts without a message, the chord window and the chord workshop
// open, and the template names nothing outside the library.
struct StoredTemplateCase {
    // This label describes the case; with its blanks removed it also becomes the test name.
    const char* what;
    int line;  // of Tavlo.ini: 4 key, 6 chord type, 7 mode
    const char* value;
    int listed;                // entries of the template chord list
    const char* templateName;  // "" when the list is empty
};

// Two chord types and one mode. In C major they give C5, C, D5, E5, F5, F,
// G5, G and A5: nine entries.
constexpr const char* kShortChords =
    "[Chords]\r\n5\tpower chord\t1\t5\t\t\t\t\r\n\tmajor\t1\t3\t5\t\t\t\r\n\r\n"
    "[Modes]\r\nI\tMajor\t1\t\t2\t\t3\t4\t\t5\t\t6\t\t7\r\n\r\n[End]\r\n";

// The fixture runs every stored template case over the shortened kShortChords library.
class StoredTemplateTest : public StartupTest,
                           public ::testing::WithParamInterface<StoredTemplateCase> {};

TEST_P(StoredTemplateTest, StartsAndTheTemplateStaysInsideTheLibrary) {
    const StoredTemplateCase& c = GetParam();
    CopyDataFiles();
    f.dir.Write("Chords.dat", kShortChords);
    std::string workspace = f.dir.Read("Tavlo.ini");
    std::size_t at = 0;
    // The same line walk as above moves at to the start of line c.line, and only that line's text
    // is replaced.
    for (int line = 1; line < c.line; ++line) at = workspace.find("\r\n", at) + 2;
    workspace.replace(at, workspace.find("\r\n", at) - at, c.value);
    f.dir.Write("Tavlo.ini", workspace);

    ASSERT_EQ(Start(), StartupResult::Ok);
    EXPECT_TRUE(prompts.dialogs.empty());
    Tavlo& tavlo = f.tavlo;
    // kShortChords defines two chord types, so the library holds two chords.
    ASSERT_EQ(tavlo.chords.ChordCount, 2);
    tavlo.windows.DiagramWindowOpen = true;
    // The diagram window's load handler is run with the window marked open, which fills the
    // template list.
    OnDiagramWindowLoaded(tavlo);
    // In C major the one mode gives nine entries. A stored mode past the only one gives an empty
    // list.
    EXPECT_EQ(tavlo.tmpl.TemplateChordCount, c.listed);
    if (c.listed > 0) {
        EXPECT_EQ(tavlo.tmpl.Template.Name, c.templateName);
        // The chosen template must point at a chord inside the library, from 0 up to but not
        // including ChordCount.
        EXPECT_GE(tavlo.tmpl.Template.ChordIndex, 0);
        EXPECT_LT(tavlo.tmpl.Template.ChordIndex, tavlo.chords.ChordCount);
    } else {
        // With no entries, all six template semitones are -1.
        for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(tavlo.tmpl.Template.Semitones[j], -1) << j;
    }

    ChordWorkshop workshop;
    OpenChordWorkshop(tavlo, workshop);
    EXPECT_GE(workshop.WorkshopKey, 0);
    EXPECT_LT(workshop.WorkshopKey, 12);
    // The workshop opens on a key from 0 to 11 and on mode 0, the only mode in kShortChords.
    EXPECT_EQ(workshop.WorkshopModeIndex, 0);
}

// A chord type past the two defined, even 500, leaves the list naming C5. A key of 12 gives a
// template named C. A mode of 3 empties the list.
INSTANTIATE_TEST_SUITE_P(
    ShortenedChordsFile, StoredTemplateTest,
    ::testing::Values(StoredTemplateCase{"chord type past the last", 6, "7", 9, "C5"},
                      StoredTemplateCase{"chord type far past the last", 6, "500", 9, "C5"},
                      StoredTemplateCase{"mode past the last", 7, "3", 0, ""},
                      StoredTemplateCase{"key past B", 4, "12", 9, "C"}),
    [](const ::testing::TestParamInfo<StoredTemplateCase>& info) {
        // Blanks are dropped because test names may not contain them; for example, "key past B"
        // becomes "keypastB".
        std::string name;
        for (const char* p = info.param.what; *p != '\0'; ++p) {
            if (*p != ' ') name += *p;
        }
        return name;
    });

}  // namespace
}  // namespace tavlo::test
