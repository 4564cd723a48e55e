// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/note_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

struct NoteTextCase {
    std::string text;
    std::string kept;
};

class NoteTextTest : public testing::TestWithParam<NoteTextCase> {};

// Names up to a letter with six accidentals are kept whole; anything longer
// is no note name and must not be cut into one that looks right.
TEST_P(NoteTextTest, KeepsNoteNamesAndRefusesLongerTexts) {
    const NoteText text(GetParam().text);
    EXPECT_EQ(text, GetParam().kept);
    EXPECT_EQ(text.str(), GetParam().kept);
    EXPECT_EQ(text, NoteText(GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Texts, NoteTextTest,
                         testing::Values(NoteTextCase{"", ""}, NoteTextCase{"C", "C"},
                                         NoteTextCase{"F##", "F##"}, NoteTextCase{"?", "?"},
                                         NoteTextCase{"Cbbbbbb", "Cbbbbbb"},
                                         NoteTextCase{"C#######", "?"},
                                         NoteTextCase{"Cmaj7 over G", "?"}));

TEST(NoteText, ShorterNameLeavesNoLettersOfTheLongerBehind) {
    NoteText text("Ebb");
    text = "E";
    EXPECT_EQ(text, "E");
    EXPECT_EQ(text, NoteText("E"));
    text.clear();
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace tavlo
