#include "finance/bond_yield.h"

#include <cmath>
#include <optional>
#include <vector>

#include "finance/binary64.h"
#include "finance/exact_money.h"
#include "finance/rate_roots.h"
#include "finance/rate_search.h"

namespace pvns {

namespace {

double couponPerPeriod(const BondTerms& terms) { return terms.face * terms.couponPercent / 100 / terms.perYear; }

// The price less the one asked, times (1 + y)^periods below a yield of 0 so
// that nothing overflows near -100 %; the sign is the same either way.
double scaledPriceGap(const BondTerms& terms, double periods, double y) {
  if (y >= 0) return bondPrice(terms, y) - terms.price;
  const double growth = std::exp(periods * std::log1p(y));
  return couponPerPeriod(terms) * std::expm1(periods * std::log1p(y)) / y + terms.face - terms.price * growth;
}

double periodsOf(const BondTerms& terms) { return std::round(terms.years * terms.perYear); }

void checkTerms(const BondTerms& terms) {
  const struct {
    const char* field;
    double value;
  } inputs[] = {{"price", terms.price},
                {"coupon", terms.couponPercent},
                {"years", terms.years},
                {"per-year", terms.perYear},
                {"face", terms.face}};
  for (const auto& input : inputs) requireFinite(input.field, input.value);
  if (terms.price <= 0) refuseInput("price", terms.price, "is not above 0");
  if (terms.couponPercent < 0) refuseInput("coupon", terms.couponPercent, "is below 0");
  if (terms.face <= 0) refuseInput("face", terms.face, "is not above 0");
  if (terms.perYear < 1 || terms.perYear != std::floor(terms.perYear)) {
    refuseInput("per-year", terms.perYear, "is not a whole number of coupons a year");
  }
  if (terms.years <= 0) refuseInput("years", terms.years, "is not above 0");
  const double periods = terms.years * terms.perYear;
  if (periods > 1e6) refuseInput("years", terms.years, "is more than 1,000,000 coupon periods");
  if (std::fabs(periods - std::round(periods)) > 1e-9 * periods) {
    refuseInput("years", terms.years, "is not a whole number of coupon periods");
  }
}

}  // namespace

double bondPrice(const BondTerms& terms, double y) {
  const double periods = periodsOf(terms);
  const double discount = std::exp(-periods * std::log1p(y));
  const double annuity = y == 0 ? periods : -std::expm1(-periods * std::log1p(y)) / y;
  return couponPerPeriod(terms) * annuity + terms.face * discount;
}

double bondYieldPercent(const BondTerms& terms) {
  checkTerms(terms);
  const double periods = periodsOf(terms);
  // The price falls as the yield rises, so there is at most one. Up to
  // 100,000 periods it is proven on the bond's flows as typed: the price paid,
  // a coupon each period, the face with the last.
  std::optional<double> yield;
  if (periods <= 100000) {
    const mpq_class coupon =
        exactOf(Decimal(terms.face)) * exactOf(Decimal(terms.couponPercent)) / 100 / static_cast<long>(terms.perYear);
    std::vector<mpq_class> flows(static_cast<std::size_t>(periods) + 1, coupon);
    flows.front() = -exactOf(Decimal(terms.price));
    flows.back() += exactOf(Decimal(terms.face));
    const auto found = provenRates(periodicRateRoots(flows), "the price less the one paid");
    if (!found.empty()) yield = found.front();
  } else {
    yield = onlyRateWhereZero([&](double y) { return scaledPriceGap(terms, periods, y); });
  }
  if (!yield) throw NoSolution("no yield between -99.99 % and 10,000 % a period gives this price");
  return finiteResult("yield", *yield * 100 * terms.perYear);
}

}  // namespace pvns
