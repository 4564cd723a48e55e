// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI options dialog through its real controls, the main window's
// "&MIDI Options" entry and patch label, with and without a MIDI output.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <QSpinBox>

#include "frame_fixture.h"
#include "state/midi_options.h"
#include "ui/midi_input_pump.h"
#include "ui/midi_options_form.h"
#include "ui/toolbar.h"

namespace tavlo::test {
namespace {

// Collects the visible wording of a form: every group box title, the text of each label without an
// object name, and every button's text. Named labels are skipped because they show values rather
// than captions.
std::vector<std::string> Texts(const QWidget& form) {
    std::vector<std::string> texts;
    for (const QGroupBox* frame : form.findChildren<QGroupBox*>()) {
        texts.push_back(frame->title().toStdString());
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->objectName().isEmpty()) texts.push_back(label->text().toStdString());
    }
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        texts.push_back(button->text().toStdString());
    }
    return texts;
}

class MidiOptionsFormTest : public ::testing::Test {
  protected:
    FrameFixture app;

    void SetUp() override {
        ASSERT_TRUE(app.Start());
        // Cleared after Start so that only what the test itself causes is counted, and not what
        // start-up sent.
        app.f.midi.sent.clear();
    }
    Tavlo& tavlo() { return app.f.tavlo; }
};

TEST_F(MidiOptionsFormTest, ShowsTheSettingsWithTheirTexts) {
    // Both settings are changed before the form is built, so the checks below show that the form
    // reads its state when it is constructed.
    tavlo().midi.ArpeggioValue = 300;
    tavlo().midi.MidiSoundStringFlag = false;
    MIDIOptionsForm form(tavlo());
    EXPECT_EQ(form.windowTitle(), "MIDI Options");
    EXPECT_TRUE(form.OkButton()->isDefault());
    const std::vector<std::string> texts = Texts(form);
    for (const char* text :
         {"Enable/disable sound:", "Sound setting:", "Arpeggio:", "Min.", "Max.",
          "Sound strings if fingered", "Sound chord if diagram clicked", "Apply", "Cancel", "OK"}) {
        // This is a membership test, so the order in which findChildren returns the widgets does
        // not matter.
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_EQ(form.MidiSoundString()->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.MidiSoundChord()->checkState(), Qt::Checked);
    EXPECT_EQ(form.Slider1()->value(), 300);
    EXPECT_EQ(form.Slider1()->minimum(), 0);
    EXPECT_EQ(form.Slider1()->maximum(), 1000);
    EXPECT_EQ(form.Slider1()->singleStep(), 1);
    EXPECT_EQ(form.Slider1()->pageStep(), 100);
    // There are 128 patch names, indexes 0 to 127, in the General MIDI order, which ends with
    // Gunshot.
    ASSERT_EQ(form.ComboPatch()->count(), 128);
    EXPECT_EQ(form.ComboPatch()->itemText(127), "Gunshot");
    EXPECT_EQ(form.ComboPatch()->currentText(), "Acoustic Guitar (steel)");
}

TEST_F(MidiOptionsFormTest, ApplySendsOneProgramChangeAndRenamesTheSound) {
    MIDIOptionsForm form(tavlo());
    // Index 24 is the nylon-string guitar, as the sound label checked below confirms.
    form.ComboPatch()->setCurrentIndex(24);
    form.Slider1()->setValue(120);
    QTest::mouseClick(form.ApplyButton(), Qt::LeftButton);

    // This is one packed MIDI short message: the low byte 0xC1 is a program-change status and the
    // next byte 0x18 is 24, the patch chosen above.
    EXPECT_EQ(app.f.midi.sent, (std::vector<std::uint32_t>{0x0018C1}));
    EXPECT_EQ(app.Main().InstrumentSoundLabel()->text(), "MIDI: Acoustic Guitar (nylon)");
    // Apply logs every option, including the two flags the test left untouched. Numbers appear
    // after "=  " with two spaces, and the patch is logged with its name in brackets.
    EXPECT_EQ(app.LogLinesStartingWith("Setting MIDI option: "),
              (std::vector<std::string>{
                  "Setting MIDI option: ArpeggioValue =  120",
                  "Setting MIDI option: PatchIndex =  24 (Acoustic Guitar (nylon))",
                  "Setting MIDI option: MidiSoundChordFlag = True",
                  "Setting MIDI option: MidiSoundStringFlag = True",
              }));

    // Cancel afterwards keeps what was applied and sends nothing more.
    form.Slider1()->setValue(900);
    // After Apply, Cancel does not roll back, so the slider's 900 is thrown away while the applied
    // 120 and 24 stay.
    QTest::mouseClick(form.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(tavlo().midi.ArpeggioValue, 120);
    EXPECT_EQ(tavlo().midi.PatchIndex, 24);
    EXPECT_EQ(app.f.midi.sent.size(), 1u);
}

TEST_F(MidiOptionsFormTest, ATypedNameChoosesThePatchAndNonsenseKeepsIt) {
    MIDIOptionsForm form(tavlo());
    // The typed text is matched against the list without regard to case, so "banjo" selects
    // "Banjo" at index 105.
    form.ComboPatch()->setEditText("banjo");
    QTest::mouseClick(form.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(tavlo().midi.PatchIndex, 105);

    // A name with no match in the list leaves the patch as it was, and the combo shows the kept
    // patch's name again.
    form.ComboPatch()->setEditText("Kazoo");
    QTest::mouseClick(form.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(tavlo().midi.PatchIndex, 105);
    EXPECT_EQ(form.ComboPatch()->currentText(), "Banjo");
    EXPECT_EQ(form.ComboPatch()->count(), 128);  // nothing typed joins the list
}

TEST_F(MidiOptionsFormTest, OkAppliesAndCloses) {
    MIDIOptionsForm form(tavlo());
    form.show();
    form.MidiSoundChord()->click();
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(tavlo().midi.MidiSoundChordFlag);
}

// Stands in for the MIDI input. It offers two fixed ports, records each port it is asked to open,
// and reports every open as successful.
class TwoPorts : public MidiIn {
  public:
    std::vector<std::string> opened;
    MidiInPorts Ports() override { return {{"ALSA: Keys", "JACK: Guitar"}, ""}; }
    bool Open(const std::string& port, Receiver) override {
        opened.push_back(port);
        return true;
    }
    void Close() override {}
};

// No MidiInputPump is running here, so the port list holds only "None" and Apply logs no input
// setting.
TEST_F(MidiOptionsFormTest, WithoutAListeningProgramTheInputListSaysSo) {
    MIDIOptionsForm form(tavlo());
    ASSERT_EQ(form.InputPort()->count(), 1);
    EXPECT_EQ(form.InputPort()->currentText(), "None");
    EXPECT_EQ(form.InputNote()->text(), "No MIDI input: this program listens to no MIDI.");
    EXPECT_EQ(form.LandingTime()->value(), 200);
    EXPECT_EQ(form.GuitarChannel()->text(), "Off");
    QTest::mouseClick(form.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(app.LogLinesStartingWith("Setting MIDI input"), std::vector<std::string>{});
}

TEST_F(MidiOptionsFormTest, ApplyOpensTheChosenInputAndKeepsItsSettings) {
    TwoPorts ports;
    // The pump is started before the form is built, so the form lists its ports: "None" plus the
    // two, giving 3.
    auto* pump = new MidiInputPump(tavlo(), &ports, QCoreApplication::instance());
    pump->Start();
    {
        MIDIOptionsForm form(tavlo());
        EXPECT_EQ(form.InputPort()->count(), 3);
        EXPECT_EQ(form.InputNote()->text(), "");
        // Index 1 is the first real port, just after "None".
        form.InputPort()->setCurrentIndex(1);
        form.LandingTime()->setValue(150);
        form.GuitarChannel()->setValue(1);
        QTest::mouseClick(form.ApplyButton(), Qt::LeftButton);
        EXPECT_EQ(ports.opened, std::vector<std::string>{"ALSA: Keys"});
        EXPECT_EQ(pump->Input().landingMs, 150);
        EXPECT_EQ(pump->Input().guitarFirstChannel, 1);
        EXPECT_EQ(form.InputPort()->currentText(), "ALSA: Keys");
    }
    pump->Stop();
    delete pump;
}

TEST_F(MidiOptionsFormTest, TheMenuEntryOpensTheDialog) {
    ASSERT_TRUE(app.Main().Menu().midiOptions->isEnabled());
    bool shown = false;
    // This is armed before the trigger because the dialog runs its own event loop. Cancel closes
    // it without sending anything, as the final check confirms.
    WhenModalShows([&shown](QWidget* modal) {
        shown = modal->windowTitle() == "MIDI Options";
        auto* form = qobject_cast<MIDIOptionsForm*>(modal);
        if (form != nullptr) form->CancelButton()->click();
    });
    app.Main().Menu().midiOptions->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(app.f.midi.sent.empty());
}

// No MIDI output: one message 2, the entry disabled, the label says so.
TEST(MidiOffTest, OneMessageDisabledEntryAndGreyBoxes) {
    FrameFixture app;
    // Opening the MIDI output fails, so start-up must report message 2 exactly once and disable
    // what needs MIDI.
    app.f.midi.openSucceeds = false;
    ASSERT_TRUE(app.Start());
    ASSERT_EQ(app.f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(app.f.prompts.dialogs[0].codeText, " 102");
    EXPECT_FALSE(app.Main().Menu().midiOptions->isEnabled());
    EXPECT_EQ(app.Main().InstrumentSoundLabel()->text(), "<< MIDI not enabled >>");
    {
        // The catcher records the title of any dialog that opens. An empty list proves that
        // ShowMidiOptions opened nothing.
        ModalCatcher catcher;
        app.frame->ShowMidiOptions();  // refused while MIDI is off, even if asked directly
        EXPECT_EQ(catcher.titles, std::vector<std::string>{});
    }
    EXPECT_TRUE(app.f.midi.sent.empty());

    // Built while MIDI is off, the form shows both sound check boxes half-checked, in the grey
    // state.
    MIDIOptionsForm form(app.f.tavlo);
    EXPECT_EQ(form.MidiSoundString()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(form.MidiSoundChord()->checkState(), Qt::PartiallyChecked);
    // A click leaves the grey state for good.
    form.MidiSoundString()->click();
    EXPECT_EQ(form.MidiSoundString()->checkState(), Qt::Checked);
    form.MidiSoundString()->click();
    EXPECT_EQ(form.MidiSoundString()->checkState(), Qt::Unchecked);
    // Nothing since start-up added a dialog, so only the first message was ever shown.
    EXPECT_EQ(app.f.prompts.dialogs.size(), 1u);
}

}  // namespace
}  // namespace tavlo::test
