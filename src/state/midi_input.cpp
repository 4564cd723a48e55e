// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/midi_input.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "analysis/voicing_finder.h"
#include "files/options.h"
#include "midi_in/midi_events.h"
#include "midi_in/mono_guitar.h"
#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/current_neck.h"
#include "state/current_strings.h"
#include "state/log.h"
#include "state/midi_grip.h"
#include "state/option_reads.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

double Seconds(std::int64_t ms) {
    return static_cast<double>(ms) / 1000.0;
}

// Drops the held keys and starts a fresh landing with the current landingMs, so a new landing time
// applies and no chord from before lands later.
void ForgetKeys(MidiInput& input) {
    input.held.Clear();
    input.landing = ChordLanding(input.landingMs);
}

// Keys {48, 52, 55} give "48 52 55".
std::string KeysText(const std::vector<int>& keys) {
    std::string text;
    for (int key : keys) text += (text.empty() ? "" : " ") + std::to_string(key);
    return text;
}

// The grip shown as the player's own fingering, named and drawn as a click
// on the fingerboard would have it.
void ShowGrip(Tavlo& tavlo, const Voicing& grip) {
    // Every string is muted first, so strings beyond the grip or beyond the neck stay muted.
    tavlo.fingering.Fret.fill(-1);
    const int strings = std::min(grip.stringCount, CurrentStringCount(tavlo));
    std::copy_n(grip.frets.begin(), strings, tavlo.fingering.Fret.begin());
    // The scan selection is cleared, so the scan picks its own result for the new grip.
    tavlo.scan.SelectedScanResult = -1;
    tavlo.scan.KeepScanSelection = false;
    ScanChord(tavlo);
    UpdateChordTemplate(tavlo);
    Views& views = *tavlo.views;
    views.UpdateFingerboard();
    views.UpdateFingering(-1);
    RedrawChordViews(views);
}

std::optional<Voicing> GripToShow(Tavlo& tavlo, const MidiInput& input,
                                  const std::vector<int>& keys) {
    // A nonzero guitar first channel takes the grip from MonoGuitarGrip over the held notes
    // instead of naming the key set.
    if (input.guitarFirstChannel != 0) {
        return MonoGuitarGrip(input.held, input.guitarFirstChannel, CurrentVoicingNeck(tavlo),
                              KeyOfPitchZero(tavlo));
    }
    if (auto found = GripOfKeys(tavlo, keys)) return found->grip;
    return std::nullopt;
}

}  // namespace

// A missing port option gives an empty port, meaning no input. The landing time and guitar channel
// are clamped to their ranges, with defaults when absent.
void ReadMidiInputOptions(Tavlo& tavlo, MidiInput& input) {
    const std::string* port = FindOption(tavlo.options, kMidiInputPortKey);
    input.port = port ? *port : std::string();
    input.landingMs =
        ReadIntOption(tavlo, kMidiInputLandingKey, kMinLandingMs, kMaxLandingMs, kDefaultLandingMs);
    input.guitarFirstChannel =
        ReadIntOption(tavlo, kMidiGuitarChannelKey, 0, kMaxGuitarFirstChannel, 0);
    ForgetKeys(input);
}

// Closes any open input first. An empty port or no MIDI system leaves the input closed, with no
// problem text.
void OpenMidiInput(Tavlo& tavlo, MidiInput& input) {
    CloseMidiInput(input);
    input.problem.clear();
    if (input.port.empty() || input.system == nullptr) return;
    input.open = input.system->Open(input.port, input.receiver);
    if (!input.open) input.problem = "MIDI input " + input.port + " cannot be opened";
    WriteLog(tavlo, input.open ? "MIDI input: " + input.port : input.problem);
}

void CloseMidiInput(MidiInput& input) {
    if (input.open && input.system != nullptr) input.system->Close();
    input.open = false;
    ForgetKeys(input);
}

void ApplyMidiInputOptions(Tavlo& tavlo, MidiInput& input, const MidiInputChoice& choice) {
    // Clamped to the same ranges as the stored options.
    const int landingMs = std::clamp(choice.landingMs, kMinLandingMs, kMaxLandingMs);
    const int channel = std::clamp(choice.guitarFirstChannel, 0, kMaxGuitarFirstChannel);
    WriteLog(tavlo, "Setting MIDI input: port = " + (choice.port.empty() ? "None" : choice.port) +
                        ", landing = " + std::to_string(landingMs) +
                        " ms, guitar channel = " + std::to_string(channel));
    // Reopens when the port changed or the input is not open, so choosing the same port again
    // retries a failed open.
    const bool portChanged = choice.port != input.port || !input.open;
    // Only changed values are written to the options.
    if (choice.port != input.port) SetOption(tavlo.options, kMidiInputPortKey, choice.port);
    if (landingMs != input.landingMs) {
        SetOption(tavlo.options, kMidiInputLandingKey, std::to_string(landingMs));
    }
    if (channel != input.guitarFirstChannel) {
        SetOption(tavlo.options, kMidiGuitarChannelKey, std::to_string(channel));
    }
    input.port = choice.port;
    input.landingMs = landingMs;
    input.guitarFirstChannel = channel;
    if (portChanged) {
        OpenMidiInput(tavlo, input);
    } else {
        // Same port, still open: only the held keys are dropped, so the new landing time takes
        // effect.
        ForgetKeys(input);
    }
}

// Returns the next landing deadline in milliseconds for the caller's timer, or nothing when no
// chord is waiting.
std::optional<std::int64_t> OnMidiInputMessage(Tavlo& tavlo, MidiInput& input,
                                               std::span<const std::uint8_t> message,
                                               std::int64_t nowMs) {
    if (const auto event = ReadChannelMessage(message)) {
        const bool changed = input.held.Apply(*event);
        // A note-on outside the drum channel counts as a press even when the held set did not
        // change.
        const bool pressed = event->kind == MidiInKind::NoteOn && event->channel != kDrumChannel;
        if (changed || pressed)
            input.landing.Update(Seconds(nowMs), input.held.SoundingKeys(), pressed);
    }
    // With no landing time a chord shows at once.
    OnMidiLandingTime(tavlo, input, nowMs);
    const auto deadline = input.landing.Deadline();
    if (!deadline) return std::nullopt;
    // Up to the next whole millisecond, so the timer never fires early.
    return static_cast<std::int64_t>(*deadline * 1000.0 + 0.999);
}

void OnMidiLandingTime(Tavlo& tavlo, MidiInput& input, std::int64_t nowMs) {
    std::optional<LandedChord> landed;
    // A chord let go of and the next one may land together: the later shows.
    while (auto next = input.landing.Poll(Seconds(nowMs) + 1e-6)) landed = std::move(next);
    // Keys already shown are not drawn again.
    if (!landed || landed->keys == input.shownKeys) return;
    const auto grip = GripToShow(tavlo, input, landed->keys);
    // With no grip, shownKeys stays unchanged, so the same keys may try again later.
    if (!grip) return;
    input.shownKeys = landed->keys;
    if (tavlo.log.LogEnabled) {
        WriteLog(tavlo, "MIDI input: keys " + KeysText(landed->keys) + ", grip " +
                            VoicingFretsText(*grip));
    }
    ShowGrip(tavlo, *grip);
}

}  // namespace tavlo
