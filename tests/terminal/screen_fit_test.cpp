/*
 * Checks the decision whether a terminal is big enough and the text shown when it is not. Both
 * functions take rows before columns, but the notice names columns first, so the arguments 20 and
 * 100 read as 100 x 20.
 */
#include "terminal/screen_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pvns::screen_fit_test {
namespace {

TEST(ScreenFit, RowsShownForTheTerminalsSize) {
  EXPECT_EQ(screenFit(25, 80), (ScreenFit{true, 25}));
  EXPECT_EQ(screenFit(24, 80), (ScreenFit{true, 24}));  // row 25 holds only the version line
  EXPECT_EQ(screenFit(50, 132), (ScreenFit{true, 25}));
  EXPECT_EQ(screenFit(23, 80), ScreenFit{});
  EXPECT_EQ(screenFit(25, 79), ScreenFit{});
  EXPECT_EQ(screenFit(0, 0), ScreenFit{});
}

using Lines = std::vector<std::string>;

TEST(ScreenFit, TheNoticeNamesBothSizesAndHowToGetOut) {
  EXPECT_EQ(tooSmallNotice(20, 100), (Lines{"Parvensa needs 80 x 24; this terminal is 100 x 20.",
                                            "Make it larger to go on, or press Ctrl+C to quit."}));
}

TEST(ScreenFit, TheNoticeWrapsByWordsAndIsCutToTheTerminal) {
  // Adding the next word, terminal, would make 37 characters, more than the 30 available, so the
  // line breaks before it.
  EXPECT_EQ(tooSmallNotice(20, 30), (Lines{"Parvensa needs 80 x 24; this", "terminal is 30 x 20.",
                                           "Make it larger to go on, or", "press Ctrl+C to quit."}));
  EXPECT_EQ(tooSmallNotice(2, 30), (Lines{"Parvensa needs 80 x 24; this", "terminal is 30 x 2."}));
  // Words wider than the terminal are cut into pieces.
  EXPECT_EQ(tooSmallNotice(3, 5), (Lines{"Parve", "nsa", "needs"}));
  // With a single cell only the first letter is left, and with no cells there are no lines at all.
  EXPECT_EQ(tooSmallNotice(1, 1), Lines{"P"});
  EXPECT_EQ(tooSmallNotice(0, 0), Lines{});
}

}  // namespace
}  // namespace pvns::screen_fit_test
