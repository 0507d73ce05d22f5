/*
 * Checks the economic order quantity with the figures derived from it, how the weeks and the lead
 * time are settled, and what is refused. Out-of-range weeks and lead times are replaced and noted,
 * while too small a demand or a zero cost throws InputRefused. The result carries the terms really
 * used, which is how the tests see the replacements.
 */
#include "finance/inventory.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/number_text.h"

namespace pvns::inventory_test {
namespace {

std::string units(Real value) { return formatUsing("#######", value); }

TEST(EconomicOrderQuantity, WorkedExample) {
  // The order is sqrt(2 x 1000 x 50 / 2) = 223.6 and the lead demand 1000 / 52 x 2 = 38.46. A
  // safety stock of 10 makes the reorder point 48.46 and the average inventory 223.6 / 2 + 10 =
  // 121.8.
  const EoqResult r = computeEoq({1000, 2, 50, 52, 2, 10});
  EXPECT_EQ(units(r.orderQuantity), "    224");
  EXPECT_EQ(units(r.reorderPoint), "     48");
  EXPECT_EQ(units(r.averageInventory), "    122");
  EXPECT_EQ(units(r.ordersPerYear), "      4");
  EXPECT_FLOAT_EQ(r.orderQuantity.value(), 223.60680f);
  EXPECT_FLOAT_EQ(r.leadDemand.value(), 38.461540f);
}

TEST(EconomicOrderQuantity, WeeksAndDeliveryTimeAreSettledNotRefused) {
  struct Case {
    Real weeks, leadTime;
    float weeksUsed, leadTimeUsed;
  };
  // Weeks of 50 and 52 are kept, while 51 and 0 become 52. The lead time is then held between 1
  // and the weeks in use, so 51 against 50 weeks becomes 50.
  for (const Case& c : {
           Case{52, 2, 52, 2},
           Case{50, 2, 50, 2},
           Case{51, 2, 52, 2},
           Case{0, 2, 52, 2},
           Case{52, 0, 52, 1},
           Case{52, 60, 52, 52},
           Case{50, 51, 50, 50},
       }) {
    const EoqResult r = computeEoq({1000, 2, 50, c.weeks, c.leadTime, 0});
    EXPECT_EQ(r.terms.weeks.value(), c.weeksUsed) << c.weeks.value();
    EXPECT_EQ(r.terms.leadTime.value(), c.leadTimeUsed) << c.leadTime.value();
  }
}

TEST(EconomicOrderQuantity, NoSafetyStockLeavesHalfTheOrder) {
  const EoqResult r = computeEoq({1000, 2, 50, 52, 2, 0});
  // Exact equality holds because halving a binary floating-point number loses no digits here.
  EXPECT_EQ(r.averageInventory.value(), r.orderQuantity.value() / 2);
  EXPECT_EQ(r.reorderPoint.value(), r.leadDemand.value());
}

TEST(EconomicOrderQuantity, NotesAndRefusals) {
  Adjustments notes;
  // The lead time is limited by the settled 52 weeks, not by the 0 given, so the weeks have to be
  // settled first.
  computeEoq({1000, 2, 50, 0, 60, 0}, &notes);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].field, "weeks");
  EXPECT_EQ(notes[0].note, "0 taken as 52");
  EXPECT_EQ(notes[1].field, "lead-time");
  EXPECT_EQ(notes[1].note, "60 taken as 52");

  struct Case {
    EoqInputs in;
    const char* field;
    const char* reason;
  };
  for (const Case& c : {
           Case{{0.5_r, 2, 50, 52, 2, 0}, "demand", "0.5 is below 1"},
           Case{{1000, 0, 50, 52, 2, 0}, "carrying-cost", "must not be 0"},
           Case{{1000, 2, 0, 52, 2, 0}, "ordering-cost", "must not be 0"},
       }) {
    try {
      computeEoq(c.in);
      ADD_FAILURE() << c.field << ": not refused";
    } catch (const InputRefused& e) {
      EXPECT_EQ(e.refusal.field, c.field);
      EXPECT_EQ(e.refusal.reason, c.reason);
    }
  }
  // The smallest carrying cost the field takes is a cost.
  EXPECT_NO_THROW(computeEoq({1000, 0.01_r, 50, 52, 2, 0}));
}

}  // namespace
}  // namespace pvns::inventory_test
