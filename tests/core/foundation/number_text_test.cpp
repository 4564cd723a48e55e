// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_text.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(NumberText, LeadingBlankUnlessNegative) {
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(205), " 205");
    EXPECT_EQ(NumberText(-1), "-1");
}

TEST(NumberText, BooleansAndListChoices) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    // Index 0 reads with two blanks before the digit.
    EXPECT_EQ(ListChoiceText("Standard", 0), "Standard (list item  0)");
    EXPECT_EQ(ListChoiceText("G", -1), "G (list item -1)");
}

}  // namespace
}  // namespace tavlo
