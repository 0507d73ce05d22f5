/*
 * Feeds the inventory screen its six inputs and checks the order quantity, re-order point, average
 * inventory and number of orders it prints. Fixed demand and costs in the parameterised cases keep
 * the order quantity constant, so the effects of weeks, delivery time and safety stock can be seen
 * alone. Other tests stop partway through the inputs to look at the hints, or give a refused value
 * and expect the main menu. The extremes, a tiny carrying cost and a result too wide for its
 * picture, have tests of their own.
 */
#include "screens/inventory_eoq.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "support/screen_harness.h"

namespace pvns::test::inventory_eoq_test {
namespace {

// Main-menu selection 9, then demand, carrying cost, ordering cost, weeks,
// delivery time and safety stock, each ended by Enter.
std::string orderKeys(const char* demand, const char* carrying, const char* ordering, const char* weeks,
                      const char* leadTime, const char* safetyStock) {
  // An empty argument leaves just its Enter, which is how the cases submit an empty field. The
  // order is that of the prompts; tests that stop partway write their keys out instead.
  return concat(demand, "\r", carrying, "\r", ordering, "\r", weeks, "\r", leadTime, "\r", safetyStock, "\r");
}

TEST(InventoryEoq, ResultScreenEchoesTheInputsAndShowsTheResults) {
  ScreenHarness h;
  h.runToKeyWait(inventoryEoqScreen, orderKeys("1000", "2", "50", "52", "2", "10"));
  EXPECT_EQ(h.row(1), " Inventory-Management  [EOQ Model]") << h.dump();
  EXPECT_EQ(h.row(2), "");
  EXPECT_EQ(h.row(3), "  Demand for (X)  :    1000 unit(s)    Cost Per Order  :        50.00");
  EXPECT_EQ(h.row(4), "  Safety Stock (X):      10 unit(s)    Carrying Costs  :         2.00");
  EXPECT_EQ(h.row(5), "  Delivery-time   :       2 week(s)");
  EXPECT_EQ(h.row(6), "");
  EXPECT_EQ(h.row(7), "  (Calculations based on a 52 week year)");
  EXPECT_EQ(h.row(9), "  Optimal Inventory [in respect to minimal cost]      :     224 unit(s)");
  EXPECT_EQ(h.row(11), "  Inventory re-order point                            :      48 unit(s)");
  EXPECT_EQ(h.row(13), "  Average inventory [during year]                     :     122 unit(s)");
  EXPECT_EQ(h.row(15), "  # of orders which should be placed annually         :       4");
}

TEST(InventoryEoq, ResultScreenColours) {
  ScreenHarness h;
  h.runToKeyWait(inventoryEoqScreen, orderKeys("1000", "2", "50", "52", "2", "10"));
  // The bar is 36 cells wide although the visible title ends at column 34; column 37 must already
  // be back on background 0.
  EXPECT_EQ(backgrounds(h.screen(), 1, 1, 36), std::string(36, '7'));
  EXPECT_EQ(h.colour(1, 2), "1/7");
  EXPECT_EQ(backgrounds(h.screen(), 1, 37, 1), "0") << "the title bar runs past its text";
  // Three runs make up the row: an 18-cell label from column 3, the 7-cell quantity from column 21
  // and the 8 cells of " unit(s)".
  EXPECT_EQ(foregrounds(h.screen(), 3, 3, 33), std::string(18, 'e') + std::string(7, 'a') + std::string(8, '7'));
  EXPECT_EQ(foregrounds(h.screen(), 4, 40, 30), std::string(18, 'e') + std::string(12, 'a'));
  // Row 6 has no text, as the previous test shows, but it is a coloured band across the full
  // width.
  EXPECT_EQ(backgrounds(h.screen(), 6), std::string(80, '3'));
  EXPECT_EQ(h.colour(7, 3), "7/0");
  EXPECT_EQ(foregrounds(h.screen(), 9, 2, 70), std::string(55, 'a') + std::string(7, 'c') + std::string(8, '7'));
  EXPECT_EQ(h.colour(15, 62), "12/0");
}

// Three inputs that vary, followed by what the screen should show for them. The last three fields
// hold the full 7-cell picture with its leading blanks, because the test cuts a fixed width out of
// the row.
struct OrderCase {
  const char* name;
  const char* weeks;
  const char* leadTime;
  const char* safetyStock;
  const char* weekLine;       // row 7
  const char* leadTimeShown;  // row 5
  const char* reorderPoint;
  const char* averageInventory;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class WeeksAndDeliveryTime : public testing::TestWithParam<OrderCase> {};

// Demand 1000, carrying cost 2, ordering cost 50 throughout: Q = 223.607.
TEST_P(WeeksAndDeliveryTime, SettleTheReorderPoint) {
  const OrderCase& c = GetParam();
  ScreenHarness h;
  h.runToKeyWait(inventoryEoqScreen, orderKeys("1000", "2", "50", c.weeks, c.leadTime, c.safetyStock));
  EXPECT_EQ(h.row(7), c.weekLine) << h.dump();
  // The delivery time is shown as used in the calculation, after defaults and caps, not as typed.
  EXPECT_EQ(h.row(5), concat("  Delivery-time   : ", c.leadTimeShown, " week(s)"));
  EXPECT_EQ(h.text(11, 57, 7), c.reorderPoint);
  EXPECT_EQ(h.text(13, 57, 7), c.averageInventory);
  // Weeks, delivery time and safety stock don't enter the order quantity, so one value holds for
  // all the cases.
  EXPECT_EQ(h.text(9, 57, 7), "    224");
}

// The whole of row 7 for the two year lengths that occur. The cases show 51, 0 and an empty field
// all ending up as 52.
constexpr const char* year52 = "  (Calculations based on a 52 week year)";
constexpr const char* year50 = "  (Calculations based on a 50 week year)";

// With 50 weeks the re-order point is 2 x 1000 / 50 + 10 = 50 instead of 48. A delivery time of 0
// or an empty one becomes 1 week: 19.23 + 10 gives 29. One beyond the year is cut to the year's
// length, 60 to 52 or 51 to 50, so a full year's demand plus the safety stock makes 1010 in both.
INSTANTIATE_TEST_SUITE_P(
    Rules, WeeksAndDeliveryTime,
    testing::Values(OrderCase{"FiftyTwoWeeks", "52", "2", "10", year52, "      2", "     48", "    122"},
                    OrderCase{"FiftyWeeks", "50", "2", "10", year50, "      2", "     50", "    122"},
                    OrderCase{"FiftyOneIsFiftyTwo", "51", "2", "10", year52, "      2", "     48", "    122"},
                    OrderCase{"ZeroIsFiftyTwo", "0", "2", "10", year52, "      2", "     48", "    122"},
                    OrderCase{"EmptyIsFiftyTwo", "", "2", "10", year52, "      2", "     48", "    122"},
                    // u = 1 x 1000 / 52 = 19.23
                    OrderCase{"NoDeliveryTimeIsOneWeek", "52", "0", "10", year52, "      1", "     29", "    122"},
                    OrderCase{"EmptyDeliveryTimeIsOneWeek", "52", "", "10", year52, "      1", "     29", "    122"},
                    OrderCase{"DeliveryTimeCappedAtTheYear", "52", "60", "10", year52, "     52", "   1010", "    122"},
                    OrderCase{"DeliveryTimeCappedAtFiftyWeeks", "50", "51", "10", year50, "     50", "   1010",
                              "    122"},
                    // u = 38.46 stands alone; A = Q / 2 = 111.80
                    OrderCase{"NoSafetyStock", "52", "2", "", year52, "      2", "     38", "    112"}),
    [](const testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

// Three runs of growing length, each stopped in the next empty field. That field's hint must be
// there while the row below it is still blank.
TEST(InventoryEoq, HintsAppearOnlyOnceThePreviousInputPassed) {
  ScreenHarness demand;
  demand.runToKeyWait(inventoryEoqScreen, "1000\r");
  EXPECT_EQ(demand.row(5), " Expected Demand   : 1000         (in units for a particular item: X)");
  EXPECT_EQ(demand.colour(5, 35), "12/0");
  EXPECT_EQ(demand.row(6), " Carrying Costs    : ░░░░░░░      (per each item: X)");
  EXPECT_EQ(demand.colour(6, 35), "11/0");
  EXPECT_EQ(demand.row(7), "");

  ScreenHarness leadTime;
  // The fourth Enter submits an empty number of weeks, so the run stops in the delivery time
  // field, two cells wide.
  leadTime.runToKeyWait(inventoryEoqScreen, "1000\r2\r50\r\r");
  EXPECT_EQ(leadTime.text(7, 35, 19), "(per order [of Xs])");
  EXPECT_EQ(leadTime.colour(7, 35), "7/0");
  EXPECT_EQ(leadTime.text(8, 35, 45), "(52 default  [50 is for school calculations])");
  EXPECT_EQ(leadTime.colour(8, 35), "11/0");
  EXPECT_EQ(leadTime.row(9), " Delivery-time of X: ░░           (in weeks  [1 week min, 50/52 weeks max])");
  EXPECT_EQ(leadTime.colour(9, 35), "13/0");
  EXPECT_EQ(leadTime.row(10), "");

  ScreenHarness safetyStock;
  safetyStock.runToKeyWait(inventoryEoqScreen, "1000\r2\r50\r\r2\r");
  EXPECT_EQ(safetyStock.row(10), " Safety Stock      : ░░░░░░░      (in units of X  [answer maybe 0]");
  EXPECT_EQ(safetyStock.colour(10, 35), "9/0");
}

// Each script ends with the refused value, so leaving for the main menu shows that no further
// field was asked for.
TEST(InventoryEoq, EarlyExitsToTheMainMenu) {
  struct Exit {
    const char* keys;
    const char* why;
  };
  for (const Exit& e : {Exit{".5\r", "demand below 1"}, Exit{"\r", "no demand"}, Exit{"1000\r0\r", "no carrying cost"},
                        Exit{"1000\r\r", "empty carrying cost"}, Exit{"1000\r2\r0\r", "no ordering cost"},
                        Exit{"1000\r2\r.\r", "ordering cost of a bare point"}}) {
    ScreenHarness h;
    EXPECT_EQ(h.run(inventoryEoqScreen, e.keys), Ending::mainMenu) << e.why << "\n" << h.dump();
  }
}

// The lower limit of 1 that applies to the demand does not apply to this cost: .01 passes and
// enters the calculation unrounded.
TEST(InventoryEoq, SmallCarryingCostIsAccepted) {
  ScreenHarness h;
  h.runToKeyWait(inventoryEoqScreen, orderKeys("1000", ".01", "50", "52", "2", "10"));
  EXPECT_EQ(h.text(4, 58, 12), "        0.01") << h.dump();
  EXPECT_EQ(h.text(9, 57, 7), "   3162");  // the square root of 10,000,000
}

// The quantity is 9999999 x the square root of 2, about 14,142,134: eight digits for a picture of
// seven. It is printed in full behind a "%", so nine cells are read. The ordering cost just fits,
// filling its 12 cells exactly.
TEST(InventoryEoq, TooWideAQuantityIsMarkedNotCut) {
  ScreenHarness h;
  h.runToKeyWait(inventoryEoqScreen, orderKeys("9999999", "1", "9999999", "52", "1", ""));
  EXPECT_EQ(h.text(3, 21, 7), "9999999");
  EXPECT_EQ(h.text(3, 58, 12), "9,999,999.00");
  EXPECT_EQ(h.text(9, 57, 9), "%14142134") << h.dump();
}

// An ordinary character is enough to leave the results; Enter is not required.
TEST(InventoryEoq, AnyKeyAfterTheResultsLeadsToTheMainMenu) {
  ScreenHarness h;
  EXPECT_EQ(h.run(inventoryEoqScreen, orderKeys("1000", "2", "50", "52", "2", "10") + "x"), Ending::mainMenu)
      << h.dump();
}

}  // namespace
}  // namespace pvns::test::inventory_eoq_test
