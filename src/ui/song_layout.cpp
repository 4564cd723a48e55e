// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/song_layout.h"

#include <QFontMetricsF>
#include <map>
#include <utility>

#include "song/song_sheet.h"

namespace tavlo {

namespace {

// Layout units are those of the font metrics; a chorus is moved this far right until an end_of_
// directive.
constexpr double kChorusIndent = 24;
// The least free space kept between two chord symbols on one row.
constexpr double kChordGap = 6;

// Used once per layout: Rows moves the rows out, and y_ and indent_ carry state from one line to
// the next.
class Layout {
  public:
    // chordAt_ maps a (line index, mark index within that line) pair to the chord's index in
    // sheet.chords, so every laid-out chord can carry the sheet-wide index used to highlight it
    // and answer clicks.
    Layout(const SongSheet& sheet, const SongFonts& fonts)
        : sheet_(sheet), lyric_(fonts.lyrics), chord_(fonts.chords), fixed_(fonts.fixed) {
        for (std::size_t i = 0; i < sheet.chords.size(); ++i) {
            chordAt_[{sheet.chords[i].lineIndex, sheet.chords[i].mark}] = static_cast<int>(i);
        }
    }

    // Lines are laid out in order. A chord line takes the lyric line below it into its own row and
    // marks that line in drawnBelow so it is not laid out again. Remarks produce nothing, and a
    // blank line only adds 0.6 of a lyric line's height.
    std::vector<SongRow> Rows() {
        const std::vector<SongLine>& lines = sheet_.song.lines;
        std::vector<bool> drawnBelow(lines.size(), false);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SongLine& line = lines[i];
            if (drawnBelow[i]) continue;
            switch (line.kind) {
                case SongLineKind::Directive:
                    Directive(line);
                    break;
                case SongLineKind::Blank:
                    Gap(lyric_.height() * 0.6);
                    break;
                case SongLineKind::Remark:
                    break;
                case SongLineKind::Verbatim:
                    Verbatim(line);
                    break;
                case SongLineKind::Lyrics:
                    LyricRow(static_cast<int>(i), nullptr);
                    break;
                case SongLineKind::ChordLine:
                    // below is negative when there is no lyric line under the chord line; LyricRow
                    // then lays out the chords alone.
                    if (line.below >= 0) drawnBelow[static_cast<std::size_t>(line.below)] = true;
                    LyricRow(line.below, &line);
                    break;
            }
        }
        // rows_ is moved out, so a second call would return no rows.
        return std::move(rows_);
    }

  private:
    void Gap(double height) { y_ += height; }

    // A row's texts are built with y measured from the row's top; Add moves them to the running y_
    // and advances y_ by the row's height.
    void Add(SongRow row) {
        row.top = y_;
        for (SongText& text : row.texts) text.box.translate(0, y_);
        y_ += row.height;
        rows_.push_back(std::move(row));
    }

    // The row is 1.2 times the font's line height, which leaves space under a single-line item.
    void TextRow(const QString& text, const QFontMetricsF& metrics, bool italic, bool heading) {
        SongRow row;
        row.height = metrics.height() * 1.2;
        SongText item;
        item.box = QRectF(indent_, 0, metrics.horizontalAdvance(text), metrics.height());
        item.text = text;
        item.italic = italic;
        item.heading = heading;
        row.texts.push_back(item);
        Add(std::move(row));
    }

    // The comment directives give italic rows, start_of_ gives a heading row, start_of_chorus also
    // indents, any end_of_ ends the indent, and chorus repeats a heading. Every other directive is
    // skipped and takes no room.
    void Directive(const SongLine& line) {
        const std::string& name = line.directive;
        const QString value = QString::fromStdString(line.value);
        if (name == "comment" || name == "comment_italic" || name == "comment_box" ||
            name == "highlight") {
            TextRow(value, lyric_, true, false);
        } else if (name.starts_with("start_of_")) {
            // substr(9) drops the 9 characters of "start_of_": "start_of_verse" gives "verse",
            // then "Verse"; a value given with the directive replaces this name.
            QString section = QString::fromStdString(name.substr(9));
            section[0] = section[0].toUpper();
            if (!value.isEmpty()) section = value;
            TextRow(section, lyric_, false, true);
            if (name == "start_of_chorus") indent_ = kChorusIndent;
        } else if (name.starts_with("end_of_")) {
            indent_ = 0;
        } else if (name == "chorus") {
            TextRow(value.isEmpty() ? QStringLiteral("Chorus") : value, lyric_, false, true);
        }
    }

    // Verbatim lines get no chords and no extra spacing; the row is exactly one line of the
    // fixed-pitch font.
    void Verbatim(const SongLine& line) {
        SongRow row;
        row.height = fixed_.height();
        SongText item;
        item.text = QString::fromStdString(line.text);
        item.box = QRectF(indent_, 0, fixed_.horizontalAdvance(item.text), fixed_.height());
        item.verbatim = true;
        row.texts.push_back(item);
        Add(std::move(row));
    }

    // A lyric line and the chords above it: bracketed chords of the line
    // itself, or the chords of the line above (chords over lyrics).
    void LyricRow(int lyricIndex, const SongLine* chordLine) {
        // A negative index means there is no lyric line, and lyrics stays empty.
        const SongLine* lyricLine =
            lyricIndex >= 0 ? &sheet_.song.lines[static_cast<std::size_t>(lyricIndex)] : nullptr;
        // Under a chord line the lyric line's text is used; otherwise the line's lyrics field. The
        // chord marks' columns count characters in that string.
        const QString lyrics =
            lyricLine == nullptr ? QString()
                                 : QString::fromStdString(chordLine != nullptr ? lyricLine->text
                                                                               : lyricLine->lyrics);
        // The chords come from the chord line when there is one, else from the lyric line itself.
        const SongLine& marks = chordLine != nullptr ? *chordLine : *lyricLine;
        // The index is found from the pointer, which holds because both lines lie in
        // sheet_.song.lines.
        const int marksIndex = static_cast<int>(&marks - sheet_.song.lines.data());
        SongRow row;
        const bool hasChords = !marks.chords.empty();
        const double chordHeight = hasChords ? chord_.height() : 0;
        double lyricShift = 0;  // a chord wider than its syllables pushes the lyrics apart
        double nextFree = 0;
        for (std::size_t m = 0; m < marks.chords.size(); ++m) {
            const ChordMark& mark = marks.chords[m];
            const auto column = static_cast<qsizetype>(mark.column);
            // A chord's x is the width of the lyrics before its column; a column past the end adds
            // one space width per missing character. For lyrics "Hi" and column 5 this is the
            // width of "Hi" plus 3 spaces.
            double x =
                lyric_.horizontalAdvance(lyrics.left(column)) +
                std::max<qsizetype>(0, column - lyrics.size()) * lyric_.horizontalAdvance(' ');
            x += lyricShift;
            // A chord that would start before the previous one's end plus the gap moves right, and
            // lyricShift carries the move to every later chord and piece. The previous chord ends
            // at 40, so nextFree is 46; a chord at 30 moves to 46 and lyricShift grows by 16.
            if (x < nextFree) {
                lyricShift += nextFree - x;
                x = nextFree;
            }
            SongText item;
            const auto found = chordAt_.find({marksIndex, static_cast<int>(m)});
            item.chord = found == chordAt_.end() ? -1 : found->second;
            item.text = QString::fromStdString(mark.symbol);
            item.box = QRectF(indent_ + x, 0, chord_.horizontalAdvance(item.text), chord_.height());
            row.texts.push_back(item);
            nextFree = x + item.box.width() + kChordGap;
            // The lyric piece from this chord to the next goes where the chord stands.
            const qsizetype end = m + 1 < marks.chords.size()
                                      ? static_cast<qsizetype>(marks.chords[m + 1].column)
                                      : lyrics.size();
            // Only a chord standing within the lyrics gets a piece; the piece is the text up to
            // the next chord's column, drawn under the chord at chordHeight.
            if (column < lyrics.size()) {
                SongText piece;
                piece.text = lyrics.mid(column, std::max<qsizetype>(0, end - column));
                piece.box = QRectF(indent_ + x, chordHeight, lyric_.horizontalAdvance(piece.text),
                                   lyric_.height());
                row.texts.push_back(piece);
            }
        }
        // The lyrics before the first chord stay at the indent, never shifted; a line without
        // chords is laid out whole as this head piece.
        const qsizetype firstColumn = marks.chords.empty()
                                          ? lyrics.size()
                                          : static_cast<qsizetype>(marks.chords.front().column);
        if (firstColumn > 0 && !lyrics.isEmpty()) {
            SongText head;
            head.text = lyrics.left(firstColumn);
            head.box =
                QRectF(indent_, chordHeight, lyric_.horizontalAdvance(head.text), lyric_.height());
            row.texts.push_back(head);
        }
        // Height: a chord line if there are chords, a lyric line if there are lyrics, and 15% of a
        // lyric line as lead below.
        row.height =
            chordHeight + (lyrics.isEmpty() ? 0 : lyric_.height()) + lyric_.height() * 0.15;
        Add(std::move(row));
    }

    const SongSheet& sheet_;
    QFontMetricsF lyric_;
    QFontMetricsF chord_;
    QFontMetricsF fixed_;
    std::map<std::pair<int, int>, int> chordAt_;
    std::vector<SongRow> rows_;
    double y_ = 0;
    double indent_ = 0;
};

}  // namespace

// The Layout is built and used once for each call.
std::vector<SongRow> LayOutSong(const SongSheet& sheet, const SongFonts& fonts) {
    return Layout(sheet, fonts).Rows();
}

SongFonts SongFontsOfSize(double pointSize) {
    SongFonts fonts;
    fonts.lyrics = QFont("Arial");
    fonts.lyrics.setPointSizeF(pointSize);
    fonts.chords = fonts.lyrics;
    fonts.chords.setBold(true);
    // The monospace style hint lets Qt choose another fixed-pitch font when this family is
    // missing.
    fonts.fixed = QFont("Liberation Mono");
    fonts.fixed.setStyleHint(QFont::Monospace);
    // The fixed-pitch font is set at 90% of the size given, e.g. 9.9 points for 11.
    fonts.fixed.setPointSizeF(pointSize * 0.9);
    return fonts;
}

}  // namespace tavlo
