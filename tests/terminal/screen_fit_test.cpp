#include "terminal/screen_fit.h"

#include <gtest/gtest.h>

namespace pvns {
namespace {

TEST(ScreenFit, RowsShownForTheTerminalsSize) {
  EXPECT_EQ(screenFit(25, 80), (ScreenFit{true, 25}));
  EXPECT_EQ(screenFit(24, 80), (ScreenFit{true, 24}));  // row 25 holds only the version line
  EXPECT_EQ(screenFit(50, 132), (ScreenFit{true, 25}));
  EXPECT_EQ(screenFit(23, 80), ScreenFit{});
  EXPECT_EQ(screenFit(25, 79), ScreenFit{});
  EXPECT_EQ(screenFit(0, 0), ScreenFit{});
}

TEST(ScreenFit, TheNoticeNamesBothSizesAndFitsOnOneLine) {
  EXPECT_EQ(tooSmallNotice(20, 100), "Parvensa needs 80 x 24; this terminal is 100 x 20.");
  EXPECT_EQ(tooSmallNotice(20, 12), "Parvensa nee");
  EXPECT_EQ(tooSmallNotice(1, 0), "");
}

}  // namespace
}  // namespace pvns
