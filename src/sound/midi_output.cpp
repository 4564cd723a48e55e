/*
 * Turns the MIDI settings held in tavlo.midi into MIDI short messages and hands them to
 * tavlo.midiOut: a program change for the chosen patch, and note-on or note-off for a sounded
 * string. OpenMidiOutput sets the defaults (base note 36, channel 1, velocity 127), leaves
 * MidiEnabled false, and fills MidiPatchesTable through CreateMidiPatchesTable. Every message goes
 * through Send, which drops it while MIDI is disabled or no output object is set, and otherwise
 * packs the status and two data bytes with PackShortMessage. CloseMidiOutput has nothing to
 * release.
 */
#include "sound/midi_output.h"

#include <array>

#include "core/log.h"
#include "core/tavlo.h"

namespace tavlo {

namespace {

// General MIDI Level 1 programs, spelled as the patch list shows them.
constexpr std::array<const char*, 128> kPatchNames = {"Acoustic Grand Piano",
                                                      "Bright Acoustic Piano",
                                                      "Electric Grand Piano",
                                                      "Honkytonk Piano",
                                                      "Rhodes Piano",
                                                      "Chorus Piano",
                                                      "Harpsichord",
                                                      "Clavinet",
                                                      "Celesta",
                                                      "Glockenspiel",
                                                      "Music Box",
                                                      "Vibraphone",
                                                      "Marimba",
                                                      "Xylophone",
                                                      "Tubular Bells",
                                                      "Dulcimer",
                                                      "Hammond Organ",
                                                      "Percuss. Organ",
                                                      "Rock Organ",
                                                      "Church Organ",
                                                      "Reed Organ",
                                                      "Accordion",
                                                      "Harmonica",
                                                      "Tango Accordion",
                                                      "Acoustic Guitar (nylon)",
                                                      "Acoustic Guitar (steel)",
                                                      "Electric Guitar (jazz)",
                                                      "Electric Guitar (clean)",
                                                      "Electric Guitar (muted)",
                                                      "Overdriven Guitar",
                                                      "Distortion Guitar",
                                                      "Guitar Harmonics",
                                                      "Acoustic Bass",
                                                      "Electric Bass (finger)",
                                                      "Electric Bass (pick)",
                                                      "Fretless Bass",
                                                      "Slap Bass 1",
                                                      "Slap Bass 2",
                                                      "Synth Bass 1",
                                                      "Synth Bass 2",
                                                      "Violin",
                                                      "Viola",
                                                      "Cello",
                                                      "Contra Bass",
                                                      "Tremolo Strings",
                                                      "Pizzicato Strings",
                                                      "Orchestral Harp",
                                                      "Timpani",
                                                      "String Ensemble 1",
                                                      "String Ensemble 2",
                                                      "Synth Strings 1",
                                                      "Synth Strings 2",
                                                      "Choir Aahs",
                                                      "Voice Oohs",
                                                      "Synth Voice",
                                                      "Orchestra Hit",
                                                      "Trumpet",
                                                      "Trombone",
                                                      "Tuba",
                                                      "Muted Trumpet",
                                                      "French Horn",
                                                      "Brass Section",
                                                      "Synth Brass 1",
                                                      "Synth Brass 2",
                                                      "Soprano Sax",
                                                      "Alto Sax",
                                                      "Tenor Sax",
                                                      "Baritone Sax",
                                                      "Oboe",
                                                      "English Horn",
                                                      "Bassoon",
                                                      "Clarinet",
                                                      "Piccolo",
                                                      "Flute",
                                                      "Recorder",
                                                      "Pan Flute",
                                                      "Bottle Blow",
                                                      "Shaku",
                                                      "Whistle",
                                                      "Ocarina",
                                                      "Lead 1 (square)",
                                                      "Lead 2 (saw tooth)",
                                                      "Lead 3 (calliope lead)",
                                                      "Lead 4 (chiff lead)",
                                                      "Lead 5 (charang)",
                                                      "Lead 6 (voice)",
                                                      "Lead 7 (fifths)",
                                                      "Lead 8 (bass + lead)",
                                                      "Pad 1 (new age)",
                                                      "Pad 2 (warm)",
                                                      "Pad 3 (poly synth)",
                                                      "Pad 4 (choir)",
                                                      "Pad 5 (bowed)",
                                                      "Pad 6 (metallic)",
                                                      "Pad 7 (halo)",
                                                      "Pad 8 (sweep)",
                                                      "FX 1 (rain)",
                                                      "FX 2 (sound track)",
                                                      "FX 3 (crystal)",
                                                      "FX 4 (atmo - sphere)",
                                                      "FX 5 (bright)",
                                                      "FX 6 (goblins)",
                                                      "FX 7 (echoes)",
                                                      "FX 8 (sci-fi)",
                                                      "Sitar",
                                                      "Banjo",
                                                      "Shamisen",
                                                      "Koto",
                                                      "Kalimba",
                                                      "Bagpipe",
                                                      "Fiddle",
                                                      "Shanai",
                                                      "Tinkle Bell",
                                                      "Agogo",
                                                      "Steel Drums",
                                                      "Wood block",
                                                      "Taiko Drum",
                                                      "Melodic Tom",
                                                      "Synth Drum",
                                                      "Reverse Cymbal",
                                                      "Guitar Fret Noise",
                                                      "Breath Noise",
                                                      "Seashore",
                                                      "Bird Tweet",
                                                      "Telephone Ring",
                                                      "Helicopter",
                                                      "Applause",
                                                      "Gunshot"};

constexpr int kProgramChangeStatus = 0xC1;  // fixed, whatever MidiChannel says
// With MidiChannel at 1, the value OpenMidiOutput sets, a note-on is 0x90 + 1 = 0x91. That
// addresses the same channel index as the fixed program change 0xC1.
constexpr int kNoteOnStatus = 0x90;

// Both checks come first, so with MidiEnabled false, as OpenMidiOutput leaves it, nothing is
// packed or sent. PackShortMessage keeps the status byte whole and only the low seven bits of each
// data byte. For example, status 0x91, key 40 and velocity 127 become 0x7F2891.
void Send(Tavlo& tavlo, int status, int data1, int data2) {
    if (!tavlo.midi.MidiEnabled || tavlo.midiOut == nullptr) return;
    tavlo.midiOut->Send(PackShortMessage(status, data1, data2));
}

}  // namespace

// No output device is opened yet: sound stays off, quietly, and every
// sounding operation returns at once. The patch table is still built, since
// the main window and the MIDI options show its names.
void OpenMidiOutput(Tavlo& tavlo) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Initializing MIDI interface");
    tavlo.midi.MidiEnabled = false;
    CreateMidiPatchesTable(tavlo);
    // Key 36 is what semitone 0 sounds in SoundStringNote, and channel 1 gives note status 0x91.
    // Velocity 127 is the largest seven-bit value, and note-on sends it.
    tavlo.midi.MidiBaseNote = 36;
    tavlo.midi.MidiChannel = 1;
    tavlo.midi.MidiVelocity = 127;
}

// OpenMidiOutput opened nothing, so this leaves the Tavlo untouched.
void CloseMidiOutput(Tavlo& /*tavlo*/) {}

// Entry i of MidiPatchesTable gets the name of General MIDI program i, replacing what it held
// before. So a patch index picked from this table is the program number that SendProgramChange
// sends.
void CreateMidiPatchesTable(Tavlo& tavlo) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Creating MidiPatchesTable");
    for (std::size_t i = 0; i < kPatchNames.size(); ++i)
        tavlo.midi.MidiPatchesTable[i] = kPatchNames[i];
}

// Sends PatchIndex as the program number, with a zero in the unused second data slot. For
// PatchIndex 24 the packed value is 0x18C1.
void SendProgramChange(Tavlo& tavlo) {
    Send(tavlo, kProgramChangeStatus, tavlo.midi.PatchIndex, 0);
}

// Note-off is sent as a note-on with velocity 0, which MIDI treats as releasing the key, so one
// status serves both actions. With base note 36 and channel 1, semitone 4 with action 1 sends
// status 0x91, key 40 and velocity MidiVelocity. Action 0 or below sends key 40 with velocity 0.
void SoundStringNote(Tavlo& tavlo, int action, int semitone) {
    if (!tavlo.midi.MidiEnabled || !tavlo.midi.MidiSoundStringFlag) return;
    // Semitone 0 sounds MidiBaseNote itself, and each semitone adds one key, so 12 is an octave
    // above the base.
    int key = semitone + tavlo.midi.MidiBaseNote;
    Send(tavlo, kNoteOnStatus + tavlo.midi.MidiChannel, key,
         action > 0 ? tavlo.midi.MidiVelocity : 0);
}

}  // namespace tavlo
