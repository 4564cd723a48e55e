// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/workspace_text.h"

#include <type_traits>

#include "files/workspace_fields.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr int kUnusedLines = 17;
// Message codes are used directly as indexes 1..9, so entry 0 of MessageShowFlags is neither read
// nor written here.
constexpr int kStoredMessageCodes = 9;

// The file's layout, written once for both directions: `io` is a
// WorkspaceReader with a Tavlo to fill, or a WorkspaceWriter with a const one.
template <class Io, class State>
void TransferWorkspace(Io& io, State& t) {
    for (auto* value : {&t.instruments.CurrentInstrument, &t.instruments.CurrentCapo,
                        &t.instruments.CurrentTuning, &t.tmpl.TemplateKey, &t.tmpl.Template.Root,
                        &t.tmpl.Template.ChordIndex, &t.tmpl.TemplateModeIndex}) {
        io.Integer(*value);  // lines 1..7
        io.EndLine();
    }

    auto& w = t.windows;
    auto& reserved = t.reserved;
    // A generic lambda, so the same code serves the reader's mutable Tavlo and the writer's const
    // one: one line per window, holding its open flag, then left, then top.
    auto window = [&io](auto& open, auto& left, auto& top) {
        io.Boolean(open);
        io.Single(left);
        io.Single(top);
        io.EndLine();
    };
    window(w.FingerboardWindowOpen, w.FingerboardLeft, w.FingerboardTop);   // line 8
    window(reserved.line9Flag, reserved.line9First, reserved.line9Second);  // line 9
    window(w.DiagramWindowOpen, w.DiagramLeft, w.DiagramTop);
    window(w.KeyboardWindowOpen, w.KeyboardLeft, w.KeyboardTop);
    window(w.NotationWindowOpen, w.NotationLeft, w.NotationTop);
    io.Single(reserved.line13);
    io.Single(w.ToolbarLeft);
    io.Single(w.ToolbarTop);
    io.Single(w.ToolbarWidth);
    io.Single(w.ToolbarHeight);
    io.EndLine();

    auto& d = t.diagram;
    for (auto* flag : {&d.DiagramTuningFlag, &d.DiagramPlayedNotesFlag, &d.DiagramCapoPositionFlag,
                       &d.DiagramChordPositionFlag, &d.DiagramRange, &t.tmpl.TemplateMode,
                       &t.scan.BassMode, &t.scan.ScanMatchMode}) {
        io.Integer(*flag);  // lines 14..21
        io.EndLine();
    }
    for (auto* flag : {&t.scan.EnharmonicEquivalents, &t.tmpl.NoModeFlag, &reserved.line24Flag}) {
        io.Boolean(*flag);  // lines 22..24
        io.EndLine();
    }
    io.Integer(t.midi.PatchIndex);
    io.EndLine();
    io.Long(t.midi.ArpeggioValue);
    io.EndLine();
    for (auto* flag : {&t.midi.MidiSoundStringFlag, &t.midi.MidiSoundChordFlag}) {
        io.Boolean(*flag);  // lines 27..28
        io.EndLine();
    }
    for (int k = 0; k < kUnusedLines; ++k) {
        io.Unused();  // lines 29..45
        io.EndLine();
    }
    for (int code = 1; code <= kStoredMessageCodes; ++code) {
        io.Boolean(t.messages.MessageShowFlags[static_cast<std::size_t>(code)]);  // 46..54
        io.EndLine();
    }
}

}  // namespace

std::optional<std::string> ParseWorkspaceText(std::string_view text, Tavlo& tavlo) {
    // The whole text is checked before any value is stored, so a refused
    // file leaves every setting as it was.
    WorkspaceReader check(text, false);
    // The second constructor argument, false, is what sets this reader apart from the storing
    // reader below.
    TransferWorkspace(check, tavlo);
    if (check.Error()) return check.Error();
    WorkspaceReader reader(text);
    TransferWorkspace(reader, tavlo);
    // The storing pass reports its own error rather than assuming the check pass found them all.
    return reader.Error();
}

std::string FormatWorkspaceText(const Tavlo& tavlo) {
    WorkspaceWriter writer;
    // The same layout function drives both directions, so a written file is read back with each
    // value on the line it came from.
    TransferWorkspace(writer, tavlo);
    return writer.Text();
}

}  // namespace tavlo
