/*
 * Expresses the cost of short credit as a yearly percentage in three separate calculators. Each
 * checks its inputs one at a time, so the first one refused ends the calculation, and then applies
 * a default or clamp where it has one. The loan and trade discount calculators share a pattern: a
 * cost per period times the number of such periods in a year, worked out once for 360 and once for
 * 365 days.
 */
#include "finance/cost_of_credit.h"

#include "finance/core_routines.h"
#include "finance/input_rules.h"
#include "numbers/number_text.h"

namespace pvns {

namespace {

std::optional<Refusal> refuseOutside(std::string_view field, Real value, Real least, Real most) {
  // The lower bound is tried first, and at most one refusal comes back.
  if (auto below = refuseBelow(field, value, least)) return below;
  return refuseAbove(field, value, most);
}

}  // namespace

std::optional<Refusal> refuseAprRate(Real ratePercent) { return refuseBelow("rate", ratePercent, 1); }

Real defaultAprCompounds(Real compoundsPerYear, Adjustments* adjustments) {
  // Raising the count to 1 also keeps zero out of the division by m in computeApr. Fractional
  // counts above 1 stay as entered.
  if (compoundsPerYear < 1) return takenAs("compounds-per-year", compoundsPerYear, 1, adjustments);
  return compoundsPerYear;
}

AprResult computeApr(AprInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseAprRate(in.ratePercent));
  const Real m = defaultAprCompounds(in.compoundsPerYear, adjustments);
  const Real rate = in.ratePercent * percentFactor;
  // One chain from the base through the power to the minus one: rounding the
  // base or the power on the way loses the last printed digit (12 % monthly
  // is 12.683 %, not 12.682 %).
  Real apr = powUnrounded(rate / m + 1, m) - 1;
  apr = apr * 100;
  return {apr};
}

std::optional<Refusal> refuseCreditPrincipal(Real principal) { return refuseBelow("principal", principal, 1); }
std::optional<Refusal> refuseCreditInterest(Real interest) { return refuseBelow("interest", interest, 1); }
std::optional<Refusal> refuseCreditDays(Real days) { return refuseBelow("days", days, 1); }

Real clampCreditDays(Real days, Adjustments* adjustments) {
  // The limit is 360 for both bases, so a loan of 365 days is computed as 360 and its 365-day
  // figure uses 365 / 360 periods.
  if (days > 360) return takenAs("days", days, 360, adjustments);
  return days;
}

BothBases computeCreditCost(CreditCostInputs in, Adjustments* adjustments) {
  throwIfRefused(refuseCreditPrincipal(in.principal));
  throwIfRefused(refuseCreditInterest(in.interest));
  throwIfRefused(refuseCreditDays(in.days));
  const Real days = clampCreditDays(in.days, adjustments);
  // Interest of 50 on 1000 for 90 days is 0.05 per period; 360 / 90 = 4 periods make 20 %, and 365
  // / 90 periods make about 20.28 %. The refusals above keep the principal and the days at 1 or
  // more, so neither division meets a zero.
  const Real ratio = in.interest / in.principal;
  const Real periods360 = 360 / days;
  const Real periods365 = 365 / days;
  const Real cost360 = ratio * periods360 * 100;
  const Real cost365 = ratio * periods365 * 100;
  return {cost360, cost365};
}

std::optional<Refusal> refuseTradeDaysToPay(Real daysToPay) { return refuseOutside("days-to-pay", daysToPay, 1, 300); }
std::optional<Refusal> refuseTradeDiscountPeriod(Real discountPeriod) {
  return refuseOutside("discount-period", discountPeriod, 1, 90);
}
std::optional<Refusal> refuseTradeDiscountPercent(Real discountRatePercent) {
  return refuseOutside("discount-rate", discountRatePercent, 1, 90);
}

BothBases computeTradeDiscount(TradeDiscountInputs in, Adjustments*) {
  throwIfRefused(refuseTradeDaysToPay(in.daysToPay));
  throwIfRefused(refuseTradeDiscountPeriod(in.discountPeriod));
  throwIfRefused(refuseTradeDiscountPercent(in.discountRatePercent));
  const Real discount = in.discountRatePercent * percentFactor;
  // The cost is measured against the discounted price, not the full one: 2 % costs 0.02 / 0.98,
  // about 0.0204. The upper limit of 90 % keeps this share at 0.1 or more.
  const Real netShare = 1 - discount;
  const Real costPerPeriod = discount / netShare;
  // A discount period past the payment term gives negative rates, shown as
  // computed: the formula's answer for terms that make little business sense.
  const Real creditDays = in.daysToPay - in.discountPeriod;
  // Paying on day 30 instead of day 10 buys 20 days of credit, or 18 periods in 360 days, so a 2 %
  // discount costs about 36.73 % a year. Equal periods pass the checks above, which look at one
  // field at a time, and fail here in the division.
  const Real periods360 = 360 / creditDays;
  const Real periods365 = 365 / creditDays;
  const Real effective360 = costPerPeriod * periods360 * 100;
  const Real effective365 = costPerPeriod * periods365 * 100;
  return {effective360, effective365};
}

}  // namespace pvns
