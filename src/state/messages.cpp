// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/messages.h"

#include "base/number_text.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

// Only codes 1 to 6 have texts in the table.
bool IsTableCode(int code) {
    return code >= 1 && code <= 6;
}
// True when the code can index the show-flag array.
bool HasShowFlag(int code) {
    return code >= 0 && code < kMessageCodes;
}

}  // namespace

// Fills entries 1 to 6 only; entry 0 and any higher entries are left as they are.
void CreateMessageTable(Tavlo& tavlo) {
    WriteLog(tavlo, "Creating MessageTable");
    auto& table = tavlo.messages.MessageTable;
    table[1] =
        "Your computer's screen currently supports 16 colors. Tavlo supports 256 color mode and "
        "higher. Please install a screen driver that supports 256 colors. Tavlo will however "
        "still function.";
    table[2] =
        "Tavlo requires a Midi device to make chords sound. The Midi Mapper could not be "
        "initialized. Audio will be switched off. You may want to check your system "
        "configuration or to install a Midi device.";
    table[3] =
        "The imported chord is based on an undefined instrument and/or tuning and/or chord type. "
        "Tavlo automatically added the missing item to your configuration. You will need to save "
        "the changes to keep them.";
    table[4] =
        "This chord file is not in Chord File Format. Try loading another chord. If this message "
        "still shows up, then try saving a chord and then loading the same chord.";
    table[5] =
        "A problem occurred while reading or writing an Tavlo system file. Please check the file "
        "mentioned in the system error description. If the problem persists then recover the "
        "file from your back-up media.";
    table[6] =
        "Tavlo could not find a fingered chord. The 'copy from current chord' function makes the "
        "template equal to the chord name found for the fingered chord. Enter a chord first and "
        "then retry.";
}

namespace {

void LogAndShow(Tavlo& tavlo, int code, const std::string& systemErrorText, bool evenIfSilenced) {
    MessageState& messages = tavlo.messages;
    // The code is recorded even when nothing ends up shown.
    messages.CurrentMessageCode = code;
    // The log flag is checked before the line is built, so nothing is formatted while logging is
    // off.
    if (tavlo.log.LogEnabled) {
        WriteLog(tavlo, "Tavlo message: error " + NumberText(code) + " ;" + systemErrorText);
    }
    // A code without a text (7 to 9 are stored in the workspace but name no
    // message) would open an empty dialog; the log line is all it leaves.
    if (!IsTableCode(code) || !HasShowFlag(code)) return;
    if (!messages.MessageShowFlags[code] && !evenIfSilenced) return;
    // With no prompts interface attached, the message is only logged.
    if (tavlo.prompts == nullptr) return;

    MessageDialogContent content;
    content.messageText = messages.MessageTable[code];
    bool systemError = !systemErrorText.empty();
    // A system error adds 200, otherwise 100: code 5 shows 205 with a system error text and 105
    // without one.
    content.codeText = NumberText(code + (systemError ? 200 : 100));
    content.errorText = systemError ? systemErrorText : "< none >";
    // The "don't show again" box is disabled for system errors, so such messages can never be
    // silenced.
    content.checkEnabled = !systemError;

    bool dontShowAgain = tavlo.prompts->ShowMessageDialog(content);
    // The flag is cleared only when the box was enabled and checked; after that, ShowMessage skips
    // this code.
    if (dontShowAgain && content.checkEnabled) messages.MessageShowFlags[code] = false;
}

}  // namespace

// Respects the code's show flag.
void ShowMessage(Tavlo& tavlo, int code, const std::string& systemErrorText) {
    LogAndShow(tavlo, code, systemErrorText, false);
}

// Shows the dialog even if the code was silenced.
void ShowFatalMessage(Tavlo& tavlo, int code, const std::string& systemErrorText) {
    LogAndShow(tavlo, code, systemErrorText, true);
}

}  // namespace tavlo
