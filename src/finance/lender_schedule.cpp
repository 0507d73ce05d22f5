#include "finance/lender_schedule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "finance/binary64.h"
#include "finance/exact_money.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

constexpr int mostPayments = 100000;

using Cents = long;
// Products of cents and a rate's numerator, past 64 bits.
__extension__ typedef __int128 Wide;
// Whole numbers below it, cents among them, binary64 holds exactly.
constexpr Cents binary64Whole = static_cast<Cents>(1) << 53;

void requireAmount(const std::string& field, const Decimal& typed, bool zeroAllowed) {
  const double amount = typed.value();
  requireFinite(field, amount);
  if (typed.negative()) refuseInput(field, amount, "is below 0");
  if (!zeroAllowed && typed.isZero()) refuseInput(field, amount, "is not above 0");
  if (amount > largestAmount) refuseInput(field, amount, "is above 10,000,000,000,000");
}

constexpr auto powersOfTen = [] {
  std::array<long, 19> powers{1};
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// A typed amount's digits as a machine integer, where they and the power of
// ten beside them fit one: none beyond.
std::optional<long> digitsOf(const Decimal& number, int shift, std::size_t room) {
  const std::string_view digits = number.digits();
  if (digits.size() > room || shift < -18 || static_cast<long>(digits.size()) + shift > static_cast<long>(room))
    return std::nullopt;
  long whole = 0;
  for (const char d : digits) whole = whole * 10 + (d - '0');
  return whole;
}

Cents toCents(const mpz_class& cents, const char* what) {
  if (!withinCentsLimit(cents)) throw NoResult(std::string("the ") + what + " overflows");
  return cents.get_si();
}

// A typed amount in whole cents, ties away from zero; NoResult past
// binary64's cents. Most amounts are a few digits, worked out without GMP.
Cents typedCents(const Decimal& amount, const char* what) {
  const int shift = amount.exponent() + 2;  // cents = digits x 10^shift
  const std::optional<long> digits = digitsOf(amount, shift, 17);
  if (!digits) return toCents(centsOf(exactOf(amount)), what);
  Cents cents = 0;
  if (shift >= 0) {
    cents = *digits * powersOfTen[static_cast<std::size_t>(shift)];
  } else {
    const long unit = powersOfTen[static_cast<std::size_t>(-shift)];
    cents = *digits / unit + (2 * (*digits % unit) >= unit ? 1 : 0);
  }
  if (cents >= binary64Whole) throw NoResult(std::string("the ") + what + " overflows");
  return amount.negative() ? -cents : cents;
}

// The number of payments of the term, 0 when there is none.
int checkTerms(const LenderTerms& terms) {
  requireAmount("principal", terms.principal, false);
  requireFinite("rate", terms.ratePercent.value());
  if (terms.ratePercent.negative()) refuseInput("rate", terms.ratePercent.value(), "is below 0");
  requireFinite("years", terms.years);
  requireFinite("per-year", terms.perYear);
  if (terms.perYear < 1 || terms.perYear != std::floor(terms.perYear) || terms.perYear > mostPayments) {
    refuseInput("per-year", terms.perYear, "is not a whole number of payments a year");
  }
  requireAmount("extra", terms.extra, true);
  if (terms.extraFrom < 1) refuseInput("extra-from", terms.extraFrom, "is below 1");
  for (const LumpPayment& lump : terms.lumps) {
    if (lump.number < 1) refuseInput("lump", lump.number, "is not a payment number of 1 or more");
    requireAmount("lump", lump.amount, true);
  }
  if (terms.payment) requireAmount("payment", *terms.payment, false);
  if (terms.equalPrincipal && paysEarly(terms))
    throw InputRefused(
        {"equal-principal", "pays the same principal every period: no extra, lump or payment of one's own"});
  if (terms.payment && terms.years == 0) return 0;
  if (terms.years <= 0) refuseInput("years", terms.years, "is not above 0");
  const double payments = terms.years * terms.perYear;
  if (payments > mostPayments) refuseInput("years", terms.years, "is more than 100,000 payments");
  if (std::fabs(payments - std::round(payments)) > 1e-9 * payments) {
    refuseInput("years", terms.years, "is not a whole number of payments");
  }
  return static_cast<int>(std::round(payments));
}

// The rate a period, rate / 100 / perYear, as numerator / denominator in
// lowest terms: in machine integers where both fit one, else in GMP's.
struct PeriodRate {
  bool small = false;
  long numerator = 0;
  long denominator = 1;
  mpz_class bigNumerator;
  mpz_class bigDenominator;

  mpz_class exactNumerator() const { return small ? mpz_class(numerator) : bigNumerator; }
  mpz_class exactDenominator() const { return small ? mpz_class(denominator) : bigDenominator; }
  bool isZero() const { return small ? numerator == 0 : bigNumerator == 0; }
  // The double nearest to it, or next to that.
  double value() const {
    if (small && numerator < binary64Whole && denominator < binary64Whole)
      return static_cast<double>(numerator) / static_cast<double>(denominator);
    return mpq_class(exactNumerator(), exactDenominator()).get_d();
  }
};

PeriodRate periodRateOf(const LenderTerms& terms) {
  PeriodRate rate;
  const long perYear = static_cast<long>(terms.perYear);
  // rate = digits x 10^(exponent - 2) / perYear
  const int shift = terms.ratePercent.exponent() - 2;
  if (const std::optional<long> digits = digitsOf(terms.ratePercent, shift, 18); digits && shift >= -12) {
    rate.numerator = shift >= 0 ? *digits * powersOfTen[static_cast<std::size_t>(shift)] : *digits;
    rate.denominator = shift >= 0 ? perYear : perYear * powersOfTen[static_cast<std::size_t>(-shift)];
    const long common = std::gcd(rate.numerator, rate.denominator);
    rate.numerator /= common;
    rate.denominator /= common;
    rate.small = true;
    return rate;
  }
  const mpq_class exact = exactOf(terms.ratePercent) / (100 * perYear);
  rate.small = exact.get_num().fits_slong_p() && exact.get_den().fits_slong_p();
  if (rate.small) {
    rate.numerator = exact.get_num().get_si();
    rate.denominator = exact.get_den().get_si();
  } else {
    rate.bigNumerator = exact.get_num();
    rate.bigDenominator = exact.get_den();
  }
  return rate;
}

// The annuity payment on `principal` cents, rounded to the cent on its exact
// value: principal * i * g / (g - 1) with g = (1 + i)^count.
Cents annuityPaymentCents(Cents principal, const PeriodRate& i, int count) {
  if (i.isZero()) return principal / count + (2 * (principal % count) >= count ? 1 : 0);
  // The payment is above the interest of the first period.
  if (i.small && static_cast<Wide>(principal) * i.numerator >= static_cast<Wide>(binary64Whole) * i.denominator)
    throw NoResult("the payment overflows");
  if (!i.small && mpz_class(principal) * i.bigNumerator >= centsLimit() * i.bigDenominator)
    throw NoResult("the payment overflows");
  const double rate = i.value();
  const double growthLog = count * std::log1p(rate);
  // Past e^11000 the payment exceeds the first period's interest by less than
  // e^-11000 of it, too little to move it past or onto a half cent: rounding
  // that interest decides, its tie rounding up as the payment's would.
  if (growthLog > 11000) {
    if (!i.small) return toCents(roundedDivision(mpz_class(principal) * i.bigNumerator, i.bigDenominator), "payment");
    const Wide firstInterest = static_cast<Wide>(principal) * i.numerator;
    const Wide cents = firstInterest / i.denominator + (2 * (firstInterest % i.denominator) >= i.denominator ? 1 : 0);
    if (cents >= binary64Whole) throw NoResult("the payment overflows");
    return static_cast<Cents>(cents);
  }
  // The exact powers have count times the rate's digits. The estimate is off
  // by less than 2^-50 of itself (the rate's double within 2^-52, to which the
  // payment is less than proportionally sensitive, and the extended format's
  // own few roundings), so it decides unless it lies near a half cent. A rate
  // below binary64's normal range keeps fewer digits, and goes the exact way.
  if (rate >= 0x1p-1000) {
    const long double estimate =
        static_cast<long double>(principal) * static_cast<long double>(rate) /
        -std::expm1l(-static_cast<long double>(count) * std::log1pl(static_cast<long double>(rate)));
    const long double away = std::fabs(estimate - std::floor(estimate) - 0.5L);
    if (estimate < 0x1p52L && away > 1e-9L * estimate + 1e-6L) return static_cast<Cents>(std::lroundl(estimate));
  }
  const mpz_class numerator = i.exactNumerator();
  const mpz_class denominator = i.exactDenominator();
  const mpz_class firstInterest = mpz_class(principal) * numerator;
  mpz_class grown;
  mpz_class kept;
  mpz_pow_ui(grown.get_mpz_t(), mpz_class(numerator + denominator).get_mpz_t(), static_cast<unsigned long>(count));
  mpz_pow_ui(kept.get_mpz_t(), denominator.get_mpz_t(), static_cast<unsigned long>(count));
  return toCents(roundedDivision(firstInterest * grown, denominator * (grown - kept)), "payment");
}

// Interest on a balance in cents, rounded once: balance * numerator / denominator.
class CentsInterest {
 public:
  explicit CentsInterest(const PeriodRate& i) : rate_(i), small_(i.small) {
    if (small_) {
      numerator_ = rate_.numerator;
      denominator_ = rate_.denominator;
    }
  }
  Cents operator()(Cents balance) const {
    if (small_) {
      Cents quotient = 0;
      long product = 0;
      if (!__builtin_mul_overflow(balance, numerator_, &product)) {
        quotient = product / denominator_;
        if (2 * static_cast<Wide>(product % denominator_) >= denominator_) ++quotient;
      } else {
        // Below 2^53 times below 2^63: within 128 bits.
        const Wide wide = static_cast<Wide>(balance) * numerator_;
        Wide q = wide / denominator_;
        if (2 * (wide % denominator_) >= denominator_) ++q;
        if (q >= binary64Whole) throw NoResult("the interest overflows");
        quotient = static_cast<Cents>(q);
      }
      if (quotient >= binary64Whole) throw NoResult("the interest overflows");
      return quotient;
    }
    return toCents(roundedDivision(mpz_class(balance) * rate_.bigNumerator, rate_.bigDenominator), "interest");
  }

 private:
  PeriodRate rate_;
  bool small_ = false;
  long numerator_ = 0;
  long denominator_ = 1;
};

// Unrounded interest, for an exact schedule.
struct DoubleInterest {
  double rate;
  double operator()(double balance) const { return finiteResult("interest", balance * rate); }
};

double shown(Cents cents) { return dollarsOf(cents); }
double shown(double amount) { return amount; }

// The rows of a schedule in an amount type: whole cents, or unrounded doubles.
template <class Amount, class Interest>
struct Ledger {
  Amount principal;
  Amount payment;  // with equalShare, the principal's share, the interest on top
  int termCount;   // 0: until the balance is 0
  Interest interestOn;
  Amount extra;
  int extraFrom;
  std::vector<std::pair<int, Amount>> lumps;
  bool equalShare = false;
  // A payment of one's own within a term: the term bounds the schedule, and a
  // payment that leaves a balance at its end is refused rather than made up
  // by a last payment larger than the others.
  bool ownPaymentWithinTerm = false;
  double termPayment = 0;   // the term's own payment, for the refusal's words
  double shownPayment = 0;  // the schedule's payment: with equalShare, the first

  Amount extraWith(int number) const {
    Amount paid = number >= extraFrom ? extra : Amount{};
    for (const auto& [at, amount] : lumps) paid += at == number ? amount : Amount{};
    return paid;
  }
};

// Each row of the schedule in order, computed one at a time, each period's
// interest from `interestOf` (the balance before it); yields how many there
// are.
template <class Ledger, class InterestOf, class Visit>
int visitRows(const Ledger& ledger, InterestOf&& interestOf, Visit&& visit) {
  using Amount = decltype(ledger.principal);
  Amount balance = ledger.principal;
  for (int number = 1;; ++number) {
    if (number > mostPayments) {
      refuseInput("payment", shown(ledger.payment), "does not pay the loan off within 100,000 payments");
    }
    const Amount interest = interestOf(balance);
    const Amount extra = ledger.extraWith(number);
    const Amount due = balance + interest;
    const Amount payment = ledger.equalShare ? ledger.payment + interest : ledger.payment;
    const bool last = number == ledger.termCount || payment + extra >= due;
    if (last && ledger.ownPaymentWithinTerm && payment + extra < due) {
      refuseInput("payment", shown(ledger.payment),
                  "does not repay the loan within the term's " + std::to_string(ledger.termCount) +
                      " payments (the term's own payment is " + numberWords(ledger.termPayment) +
                      "): --years and --payment conflict; leave --years out to pay until the balance is 0");
    }
    if (last) {
      // The regular payment first, then as much of the extra as the balance
      // still needs; at the term's end the payment takes what is left.
      const Amount extraUsed = std::min(extra, due - std::min(payment, due));
      visit(LenderRow{number, shown(due - extraUsed), shown(interest), shown(balance), 0, shown(extraUsed)});
      return number;
    }
    const Amount paidOff = payment - interest + extra;
    balance = balance - paidOff;
    visit(LenderRow{number, shown(payment), shown(interest), shown(paidOff), shown(balance), shown(extra)});
  }
}

void checkReached(const LenderTerms& terms, int last) {
  const auto lastWords = [last] { return "is after the last payment, " + std::to_string(last); };
  if (!terms.extra.isZero() && terms.extraFrom > last) refuseInput("extra-from", terms.extraFrom, lastWords());
  for (const LumpPayment& lump : terms.lumps) {
    if (lump.number > last) refuseInput("lump", lump.number, lastWords());
  }
}

Ledger<Cents, CentsInterest> centsLedger(const LenderTerms& terms, int count) {
  const Cents principal = typedCents(terms.principal, "principal");
  const PeriodRate i = periodRateOf(terms);
  const CentsInterest interestOn(i);
  Cents payment = 0;
  if (terms.payment) {
    payment = typedCents(*terms.payment, "payment");
    const Cents firstInterest = interestOn(principal);
    if (payment <= firstInterest) {
      refuseInput("payment", terms.payment->value(),
                  "does not pay more than the first period's interest, " + numberWords(dollarsOf(firstInterest)));
    }
  } else if (terms.equalPrincipal) {
    payment = toCents(roundedDivision(mpz_class(principal), count), "payment");
    if (payment <= 0) refuseInput("principal", terms.principal.value(), "is less than half a cent a payment");
  } else {
    payment = annuityPaymentCents(principal, i, count);
  }
  if (payment <= 0) refuseInput("principal", terms.principal.value(), "gives a payment of 0");
  Ledger<Cents, CentsInterest> ledger{principal,      payment, count, interestOn, typedCents(terms.extra, "extra"),
                                      terms.extraFrom};
  for (const LumpPayment& lump : terms.lumps) ledger.lumps.emplace_back(lump.number, typedCents(lump.amount, "lump"));
  ledger.equalShare = terms.equalPrincipal;
  ledger.ownPaymentWithinTerm = terms.payment && count > 0;
  if (ledger.ownPaymentWithinTerm) ledger.termPayment = dollarsOf(annuityPaymentCents(principal, i, count));
  ledger.shownPayment = dollarsOf(terms.equalPrincipal ? payment + interestOn(principal) : payment);
  return ledger;
}

Ledger<double, DoubleInterest> exactLedger(const LenderTerms& terms, int count) {
  const double i = terms.ratePercent.value() / 100 / terms.perYear;
  const double principal = terms.principal.value();
  const double share = terms.equalPrincipal ? principal / count : 0;
  const double payment =
      terms.payment ? terms.payment->value()
      : terms.equalPrincipal
          ? share
          : finiteResult("payment", i == 0 ? principal / count : principal * i / -std::expm1(-count * std::log1p(i)));
  if (terms.payment && !(payment > principal * i)) {
    refuseInput("payment", payment,
                "does not pay more than the first period's interest, " + numberWords(principal * i));
  }
  Ledger<double, DoubleInterest> ledger{principal, payment, count, {i}, terms.extra.value(), terms.extraFrom};
  for (const LumpPayment& lump : terms.lumps) ledger.lumps.emplace_back(lump.number, lump.amount.value());
  ledger.equalShare = terms.equalPrincipal;
  ledger.ownPaymentWithinTerm = terms.payment && count > 0;
  ledger.termPayment =
      i == 0 || count == 0 ? (count == 0 ? 0 : principal / count) : principal * i / -std::expm1(-count * std::log1p(i));
  ledger.shownPayment = terms.equalPrincipal ? finiteResult("payment", share + principal * i) : payment;
  return ledger;
}

// Either ledger of the terms, given to `use`.
template <class Use>
auto withLedger(const LenderTerms& terms, int count, Use&& use) {
  return terms.exact ? use(exactLedger(terms, count)) : use(centsLedger(terms, count));
}

template <class Ledger>
LenderSchedule wholeSchedule(const LenderTerms& terms, const Ledger& ledger) {
  LenderSchedule schedule{ledger.shownPayment, {}, terms.exact};
  if (ledger.termCount > 0) schedule.rows.reserve(static_cast<std::size_t>(ledger.termCount));
  schedule.payments = visitRows(ledger, ledger.interestOn, [&](const LenderRow& row) { schedule.rows.push_back(row); });
  checkReached(terms, schedule.payments);
  return schedule;
}

// A schedule's totals and its last row, none of its rows kept.
struct Whole {
  LenderTotals totals{};
  LenderRow last{};
};

Whole wholeOf(const LenderTerms& terms) {
  return withLedger(terms, checkTerms(terms), [&](const auto& ledger) {
    Whole whole;
    LenderTotalsSum sum(terms.exact);
    const int last = visitRows(ledger, ledger.interestOn, [&](const LenderRow& row) {
      sum.add(row);
      whole.last = row;
    });
    checkReached(terms, last);
    whole.totals = sum.totals();
    return whole;
  });
}

}  // namespace

bool paysEarly(const LenderTerms& terms) { return !terms.extra.isZero() || !terms.lumps.empty() || terms.payment; }

LenderSchedule lenderSchedule(const LenderTerms& terms) {
  return withLedger(terms, checkTerms(terms), [&](const auto& ledger) { return wholeSchedule(terms, ledger); });
}

LenderSchedule lenderScheduleRows(const LenderTerms& terms, const LenderRange& range,
                                  const std::function<void(const LenderSchedule&)>& start,
                                  const std::function<void(const LenderRow&)>& row, LenderTotals* totals) {
  return withLedger(terms, checkTerms(terms), [&](const auto& ledger) {
    using Amount = decltype(ledger.principal);
    // Every refusal comes before the first row, and the count with the
    // results before it: the schedule is worked out once, keeping only each
    // period's interest (8 bytes a row), from which its rows are given again.
    std::vector<Amount> interests;
    if (ledger.termCount > 0) interests.reserve(static_cast<std::size_t>(ledger.termCount));
    LenderSchedule schedule{ledger.shownPayment, {}, terms.exact};
    schedule.whole = LenderTotalsSum(terms.exact);
    schedule.payments = visitRows(
        ledger,
        [&](Amount balance) {
          interests.push_back(ledger.interestOn(balance));
          return interests.back();
        },
        [&](const LenderRow& r) {
          schedule.whole.add(r);
          schedule.last = r;
        });
    const int last = schedule.payments;
    checkReached(terms, last);
    const auto paymentNumber = [last](const char* field, const std::optional<double>& given, int fallback) {
      if (!given) return fallback;
      if (*given != std::floor(*given)) refuseInput(field, *given, "is not a whole number");
      if (*given < 1) refuseInput(field, *given, "is below 1");
      if (*given > last) refuseInput(field, *given, "is after the last payment, " + std::to_string(last));
      return static_cast<int>(*given);
    };
    const int from = paymentNumber("from", range.from, 1);
    const int to = paymentNumber("to", range.to, last);
    if (to < from) refuseInput("to", to, "is before from, " + std::to_string(from));
    // Totals that overflow are refused before the first row too: the rows
    // shown are summed once more only when the whole schedule's sums do not fit.
    if (totals != nullptr && !schedule.whole.fits()) {
      LenderTotalsSum shown(terms.exact);
      std::size_t period = 0;
      visitRows(
          ledger, [&](Amount) { return interests[period++]; },
          [&](const LenderRow& r) {
            if (r.number >= from && r.number <= to) shown.add(r);
          });
      static_cast<void>(shown.totals());
    }
    start(schedule);
    LenderTotalsSum sum(terms.exact);
    std::size_t period = 0;
    visitRows(
        ledger, [&](Amount) { return interests[period++]; },
        [&](const LenderRow& r) {
          if (r.number < from || r.number > to) return;
          sum.add(r);
          row(r);
        });
    if (totals != nullptr) *totals = sum.totals();
    return schedule;
  });
}

namespace {

EarlySavings savingsOf(const LenderTerms& terms, const Whole& with) {
  LenderTerms without = terms;
  without.extra = Decimal{};
  without.lumps.clear();
  if (terms.years > 0) without.payment.reset();
  const Whole before = wholeOf(without);
  EarlySavings savings{};
  savings.payments = with.last.number;
  savings.lastPayment =
      terms.exact ? with.last.payment + with.last.extra : roundToCents(with.last.payment + with.last.extra);
  savings.interest = with.totals.interest;
  savings.paymentsWithout = before.last.number;
  savings.interestWithout = before.totals.interest;
  savings.paymentsSaved = savings.paymentsWithout - savings.payments;
  savings.interestSaved = terms.exact ? before.totals.interest - with.totals.interest
                                      : roundToCents(before.totals.interest - with.totals.interest);
  return savings;
}

}  // namespace

EarlySavings earlySavings(const LenderTerms& terms) { return savingsOf(terms, wholeOf(terms)); }

EarlySavings earlySavings(const LenderTerms& terms, const LenderSchedule& schedule) {
  return savingsOf(terms, {schedule.whole.totals(), schedule.last});
}

LenderTotals lenderTotals(const LenderSchedule& schedule, int from, int to) {
  const int count = static_cast<int>(schedule.rows.size());
  if (from < 1) refuseInput("from", from, "is below 1");
  if (from > count) refuseInput("from", from, "is after the last payment, " + std::to_string(count));
  if (to < from) refuseInput("to", to, "is before from, " + std::to_string(from));
  if (to > count) refuseInput("to", to, "is after the last payment, " + std::to_string(count));
  const auto rows =
      std::span(schedule.rows).subspan(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
  LenderTotalsSum sum(schedule.exact);
  for (const LenderRow& row : rows) sum.add(row);
  return sum.totals();
}

void LenderTotalsSum::add(const LenderRow& row) {
  balance_ = row.balance;
  if (exact_) {
    exactPaid_ += row.payment + row.extra;
    exactRegular_ += row.payment;
    exactInterest_ += row.interest;
    exactPrincipal_ += row.principal;
    exactExtra_ += row.extra;
    return;
  }
  // Each amount is the double nearest its cents over 100, so a hundred times
  // it lies next to the whole cents: a half added and the rest cut gives them.
  const auto cents = [](double amount) {
    const double hundred = amount * 100;
    return static_cast<long>(hundred < 0 ? hundred - 0.5 : hundred + 0.5);
  };
  const long payment = cents(row.payment);
  const long extra = cents(row.extra);
  paid_ += payment + extra;
  regular_ += payment;
  interest_ += cents(row.interest);
  principal_ += cents(row.principal);
  extra_ += extra;
}

namespace {
constexpr bool withinBinary64Cents(Wide cents) { return cents < binary64Whole && cents > -binary64Whole; }
}  // namespace

bool LenderTotalsSum::fits() const {
  return exact_ || (withinBinary64Cents(paid_) && withinBinary64Cents(interest_) && withinBinary64Cents(principal_) &&
                    withinBinary64Cents(extra_) && withinBinary64Cents(regular_));
}

LenderTotals LenderTotalsSum::totals() const {
  if (exact_) return {exactPaid_, exactInterest_, exactPrincipal_, balance_, exactExtra_, exactRegular_};
  // Sums of whole cents, exact while they stay within binary64's cents.
  const auto dollars = [](Cents cents, const char* what) {
    if (!withinBinary64Cents(cents)) throw NoResult(std::string("the ") + what + " overflows");
    return static_cast<double>(static_cast<long long>(cents)) / 100.0;
  };
  return {dollars(paid_, "total paid"), dollars(interest_, "interest"), dollars(principal_, "principal"), balance_,
          dollars(extra_, "extra"),     dollars(regular_, "total paid")};
}

LenderTotals lenderTotals(const LenderSchedule& schedule) {
  return lenderTotals(schedule, 1, static_cast<int>(schedule.rows.size()));
}

}  // namespace pvns
