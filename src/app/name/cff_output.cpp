// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/cff_output.h"

#include "app/name/json_output.h"

namespace tavlo::name {

namespace {

// The output starts as "{" alone, so a size above one means a field is already there and a comma
// must separate the next.
void AppendField(std::string& out, const char* key, const std::string& jsonValue) {
    if (out.size() > 1) out += ',';
    out += JsonString(key);
    out += ':';
    out += jsonValue;
}

template <typename Items, typename ToJson>
std::string SixJson(const Items& items, ToJson toJson) {
    std::string out = "[";
    // Writes exactly kChordFileSlots items whatever the container holds, so it must offer at least
    // that many; each becomes JSON through the given function.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
        if (k > 0) out += ',';
        out += toJson(items[k]);
    }
    return out + ']';
}

std::string RecordJson(const ChordFileRecord& r) {
    auto text = [](const std::string& value) { return JsonString(value); };
    auto number = [](int value) { return std::to_string(value); };
    std::string out = "{";
    AppendField(out, "Description", text(r.Description));
    AppendField(out, "ChordName", text(r.ChordName));
    AppendField(out, "ChordTypeName", text(r.ChordTypeName));
    AppendField(out, "ChordTypeDescription", text(r.ChordTypeDescription));
    AppendField(out, "Intervals", SixJson(r.Intervals, text));
    AppendField(out, "InstrumentName", text(r.InstrumentName));
    AppendField(out, "Capo", number(r.Capo));
    AppendField(out, "StringCount", number(r.StringCount));
    AppendField(out, "FretCount", number(r.FretCount));
    AppendField(out, "TuningName", text(r.TuningName));
    AppendField(out, "TuningNotes", SixJson(r.TuningNotes, number));
    AppendField(out, "Frets", SixJson(r.Frets, number));
    return out + '}';
}

// Only trailing spaces are dropped, so the status line prints with no padding at its end.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string ChordFileJson(const std::string& file, const ChordFileNaming& naming) {
    std::string out = "{";
    AppendField(out, "file", JsonString(file));
    // An error replaces the record and the naming: the object closes with just the file and the
    // error.
    if (!naming.error.empty()) {
        AppendField(out, "error", JsonString(naming.error));
        return out + '}';
    }
    AppendField(out, "record", RecordJson(naming.record));
    // The naming's own fields follow, as for a typed fingering.
    const std::string result = ResultJson(naming.result);
    // ResultJson gives a whole object; its first character, the opening brace, is skipped and the
    // rest, its fields and closing brace, is spliced after the record, so that closing brace ends
    // this object too.
    out += ',';
    out.append(result, 1, std::string::npos);
    return out;
}

std::string ChordFileText(const std::string& file, const ChordFileNaming& naming) {
    if (!naming.error.empty()) return file + ": error: " + naming.error;
    return file + ": " + Trimmed(naming.result.status);
}

}  // namespace tavlo::name
