#include "finance/rate_roots.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>

#include "finance/binary64.h"
#include "finance/exact_money.h"
#include "finance/refusal.h"

namespace pvns {

namespace {

constexpr int unknownSign = 2;
// Slack for the rounding of the bounds themselves and of subnormal results.
constexpr double boundSlack = 1 + 1e-6;
constexpr double tiniest = std::numeric_limits<double>::denorm_min();
// Up to this many flows an exact sum costs microseconds.
constexpr std::size_t mostCheapExactFlows = 2000;

// A sum of c_i y^(-t_i) with t_0 = 0 <= t_1 < ... < t_n = T: the flows' NPV
// at y = 1 + r times a positive factor, or one of the sums derived from it.
struct Level {
  std::vector<double> coefficients;  // scaled by a power of two
  std::vector<std::int8_t> signs;    // the exact signs, never lost to underflow
  // Each coefficient's relative error, in units of the rounding: one for all
  // where errorUnits is empty, as for whole periods.
  double errorUnit = 2;  // an amount's binary64, from its digits or its rational
  std::vector<double> errorUnits;
  double errorOf(std::size_t i) const { return errorUnits.empty() ? errorUnit : errorUnits[i]; }
  int signChanges = 0;
  double tau = 0;        // the time at which the next level multiplies by y^tau before differentiating
  double log2Scale = 0;  // coefficients = the amounts' sums times 2^log2Scale
};

// The value of a level's sum at a point in one of two forms, each a positive
// multiple of the sum whose weights are at most 1: y^T times the sum below
// y = 1, the sum itself above.
template <class Float>
struct Evaluation {
  Float value = 0;
  Float bound = 0;     // |value - the exact form| is at most this
  Float absolute = 0;  // the form with every coefficient's magnitude
};

int signChangesOf(const std::vector<std::int8_t>& signs) {
  int changes = 0;
  std::int8_t last = 0;
  for (const std::int8_t s : signs) {
    if (s == 0) continue;
    if (last != 0 && s != last) ++changes;
    last = s;
  }
  return changes;
}

// The flows' exact amounts as whole numbers in their ratio, beside log2 of the
// factor that made them whole: built only when a sign needs them.
struct WholeAmounts {
  std::vector<mpz_class> amounts;
  double log2Factor = 0;
};
using WholeAmountsOf = std::function<WholeAmounts()>;

class RootSearch {
 public:
  // The first level's binary64 coefficients and exact signs, at the times
  // given; for whole periods (flow k at time k: no times given), how to build
  // the exact amounts where binary64 cannot decide.
  RootSearch(std::vector<double> times, Level first, WholeAmountsOf whole)
      : times_(std::move(times)),
        count_(first.coefficients.size()),
        whole_(static_cast<bool>(whole)),
        wholeAmounts_(std::move(whole)) {
    total_ = whole_ ? static_cast<double>(count_ - 1) : times_.back();
    normalise(first);
    first.signChanges = signChangesOf(first.signs);
    if (first.signChanges > mostRootSignChanges) {
      throw NoResult("the cash flows change sign " + std::to_string(first.signChanges) +
                     " times; rates are proven for at most " + std::to_string(mostRootSignChanges));
    }
    levels_.push_back(std::move(first));
    while (levels_.back().signChanges > 0) levels_.push_back(derived(levels_.back()));
  }

  int signChanges() const { return levels_.front().signChanges; }

  RateRoots roots(double lowest, double highest) {
    low_ = 1 + lowest;
    high_ = 1 + highest;
    RateRoots found;
    found.signChanges = signChanges();
    for (const Item& item : rootsOf(0)) {
      if (item.kind == Item::undecided) {
        found.undecided.push_back({item.low - 1, item.high - 1});
      } else {
        const double y = item.kind == Item::zero ? item.low : item.low + (item.high - item.low) / 2;
        if (item.rate) {
          found.roots.push_back({*item.rate, *item.rate, *item.rate});
        } else {
          found.roots.push_back({y - 1, item.low - 1, item.high - 1});
        }
      }
    }
    return found;
  }

 private:
  struct Item {
    enum Kind { crossing, zero, undecided } kind;
    double low;
    double high;
    int lowSign = 0;                            // the level's sign at low, for a crossing
    std::optional<double> rate = std::nullopt;  // a zero's rate, where it is a fraction nearer than y - 1
  };

  // A search of a hump: a point beyond it, a zero on one side, a touch, none.
  struct HumpEnd {
    enum Kind { found, zeroLeft, zeroRight, touch, clear, undecided } kind;
    double at = 0;
    double low = 0;
    double high = 0;
  };

  static void normalise(Level& level) {
    double largest = 0;
    for (const double c : level.coefficients) largest = std::max(largest, std::fabs(c));
    if (largest == 0) return;
    const int shift = -std::ilogb(largest);
    for (double& c : level.coefficients) c = std::ldexp(c, shift);
    level.log2Scale += shift;
  }

  // The next level: the derivative of y^tau times the sum, over y^(tau - 1),
  // with tau at the first change of sign, so that it has one change fewer.
  Level derived(Level& from) const {
    std::size_t k = 0;
    while (from.signs[k] == 0) ++k;
    const std::int8_t firstSign = from.signs[k];
    while (from.signs[k] != -firstSign) ++k;
    from.tau = timeOf(k);
    Level next;
    next.signs.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i)
      next.signs.push_back(static_cast<std::int8_t>(from.signs[i] * signOf(from.tau - timeOf(i))));
    next.signChanges = signChangesOf(next.signs);
    // A sum without a change of sign has no root, and is never evaluated:
    // its coefficients, a long series' largest allocation, are left out.
    if (next.signChanges == 0) return next;
    next.log2Scale = from.log2Scale;
    next.coefficients.reserve(count_);
    if (!whole_ || !from.errorUnits.empty()) next.errorUnits.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) {
      const double factor = from.tau - timeOf(i);
      next.coefficients.push_back(from.coefficients[i] * factor);
      // Whole periods multiply exactly; times subtract with a rounding of
      // their own, relative to the difference.
      if (!whole_ || !from.errorUnits.empty()) {
        const double factorError =
            whole_ || factor == 0 ? 0 : 2 * (std::fabs(from.tau) + timeOf(i)) / std::fabs(factor);
        next.errorUnits.push_back(from.errorOf(i) + 1 + factorError);
      }
    }
    next.errorUnit = from.errorUnit + 1;
    normalise(next);
    return next;
  }

  // --- evaluation

  template <class Float>
  Evaluation<Float> evaluate(int at, double y, bool lowForm) const {
    const Level& level = levels_[static_cast<std::size_t>(at)];
    const std::size_t n = count_;
    constexpr Float unit = std::numeric_limits<Float>::epsilon() / 2;
    Evaluation<Float> e;
    Float weightedError = 0;
    if (whole_) {
      // Horner's rule in y below 1 (powers T - t) and 1 / y above (powers t).
      const Float x = lowForm ? Float(y) : 1 / Float(y);
      for (std::size_t j = 0; j < n; ++j) {
        const std::size_t i = lowForm ? j : n - 1 - j;
        const Float c = Float(level.coefficients[i]);
        e.value = e.value * x + c;
        e.absolute = e.absolute * x + std::fabs(c);
        if (!level.errorUnits.empty()) weightedError = weightedError * x + std::fabs(c) * Float(level.errorUnits[i]);
      }
      if (level.errorUnits.empty()) weightedError = e.absolute * Float(level.errorUnit);
      // Horner's 2n roundings, and the n of 1 / y's own.
      const Float steps = 3 * Float(n) + 4;
      e.bound = (steps * e.absolute + weightedError) * unit * Float(boundSlack) + Float(4 * (n + 1)) * Float(tiniest);
      return e;
    }
    const Float logY = std::log(Float(y));
    Float exponentError = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Float power = lowForm ? Float(total_) - Float(timeOf(i)) : -Float(timeOf(i));
      const Float term = Float(level.coefficients[i]) * std::exp(power * logY);
      e.value += term;
      e.absolute += std::fabs(term);
      weightedError += std::fabs(term) * Float(level.errorOf(i));
      // The power's own rounding, and the times' rounding from days / 365.
      exponentError += std::fabs(term) * (std::fabs(power) + Float(timeOf(i)) + Float(total_));
    }
    // The sum's n roundings, each power's and product's, and the
    // exponents' error times log y.
    const Float steps = Float(n) + 8;
    e.bound = (steps * e.absolute + weightedError + 2 * std::fabs(logY) * exponentError) * unit * Float(boundSlack) +
              Float(4 * (n + 1)) * Float(tiniest);
    return e;
  }

  static bool lowFormAt(double y) { return y < 1; }

  // The exact sum at y = p / q of a level of whole periods, times q^T: the sum
  // of E_i p^(T - i) q^i.
  mpz_class exactSum(int at, const mpz_class& p, const mpz_class& q) {
    const std::vector<mpz_class>& exact = exactLevel(at);
    return homogeneousSum(exact, 0, exact.size(), p, q);
  }

  // The sum of E_i p^(hi - 1 - i) q^(i - lo) over [lo, hi): halves joined by
  // powers, so that the long products are few and fast.
  static mpz_class homogeneousSum(const std::vector<mpz_class>& exact, std::size_t lo, std::size_t hi,
                                  const mpz_class& p, const mpz_class& q) {
    if (hi - lo <= 32) {
      mpz_class sum = exact[lo];
      mpz_class qPower = 1;
      for (std::size_t i = lo + 1; i < hi; ++i) {
        qPower *= q;
        sum = sum * p + exact[i] * qPower;
      }
      return sum;
    }
    const std::size_t mid = lo + (hi - lo) / 2;
    mpz_class pPower;
    mpz_class qPower;
    mpz_pow_ui(pPower.get_mpz_t(), p.get_mpz_t(), hi - mid);
    mpz_pow_ui(qPower.get_mpz_t(), q.get_mpz_t(), mid - lo);
    return homogeneousSum(exact, lo, mid, p, q) * pPower + homogeneousSum(exact, mid, hi, p, q) * qPower;
  }

  const std::vector<mpz_class>& exactLevel(int at) {
    if (exactLevels_.empty()) {
      WholeAmounts whole = wholeAmounts_();
      wholeLog2Scale_ = -whole.log2Factor;
      exactLevels_.push_back(std::move(whole.amounts));
    }
    while (static_cast<int>(exactLevels_.size()) <= at) {
      const std::size_t from = exactLevels_.size() - 1;
      const auto tau = static_cast<long>(levels_[from].tau);
      std::vector<mpz_class> next;
      for (std::size_t i = 0; i < count_; ++i) next.emplace_back(exactLevels_[from][i] * (tau - static_cast<long>(i)));
      exactLevels_.push_back(std::move(next));
    }
    return exactLevels_[static_cast<std::size_t>(at)];
  }

  static void asFraction(double y, mpz_class& p, mpz_class& q) {
    int exponent = 0;
    const double mantissa = std::frexp(y, &exponent);
    p = mpz_class(std::ldexp(mantissa, 53));
    q = 1;
    const int shift = exponent - 53;
    if (shift >= 0) {
      p <<= static_cast<mp_bitcnt_t>(shift);
    } else {
      q <<= static_cast<mp_bitcnt_t>(-shift);
    }
  }

  // The level's sign as y nears 0, where its latest nonzero term leads, or
  // grows without bound, where its earliest leads: exact, from the signs.
  int limitSign(int at, bool nearZero) const {
    const std::vector<std::int8_t>& signs = levels_[static_cast<std::size_t>(at)].signs;
    if (nearZero) {
      for (auto k = signs.size(); k-- > 0;)
        if (signs[k] != 0) return signs[k];
    }
    for (const std::int8_t sign : signs)
      if (sign != 0) return sign;
    return 0;
  }

  // The level's sign at y: -1, 0 (proven exactly 0), 1 or unknownSign; at
  // y = 0 and y infinite, its sign as y nears them.
  int signAt(int at, double y) {
    if (y == 0 || std::isinf(y)) return limitSign(at, y == 0);
    const auto e = evaluate<double>(at, y, lowFormAt(y));
    if (std::fabs(e.value) > e.bound) return signOf(e.value);
    // More precision next, where the exact sum of many flows would be long.
    if (!whole_ || count_ > mostCheapExactFlows) {
      const auto precise = evaluate<long double>(at, y, lowFormAt(y));
      if (std::fabs(precise.value) > precise.bound) return precise.value > 0 ? 1 : -1;
      if (!whole_) return unknownSign;
    }
    mpz_class p;
    mpz_class q;
    asFraction(y, p, q);
    return sgn(exactSum(at, p, q));
  }

  // A proven lower bound on the magnitude of the level's form at y, beside
  // the form's absolute sum; 0 where none is known.
  std::pair<double, double> magnitudeAt(int at, double y, bool lowForm) {
    const auto e = evaluate<double>(at, y, lowForm);
    if (std::fabs(e.value) > e.bound) return {(std::fabs(e.value) - e.bound) / boundSlack, e.absolute};
    if (!whole_ || count_ > mostCheapExactFlows) {
      const auto precise = evaluate<long double>(at, y, lowForm);
      if (std::fabs(precise.value) > precise.bound) {
        return {static_cast<double>((std::fabs(precise.value) - precise.bound) / static_cast<long double>(boundSlack)),
                e.absolute};
      }
      if (!whole_) return {0, e.absolute};
    }
    // The exact sum S at y = p / 2^k is 2^(kT) times the low form over the
    // level's scale; the high form is the low one over y^T.
    mpz_class p;
    mpz_class q;
    asFraction(y, p, q);
    const mpz_class sum = exactSum(at, p, q);
    if (sum == 0) return {0, e.absolute};
    long sumExponent = 0;
    const double sumMantissa = std::fabs(mpz_get_d_2exp(&sumExponent, sum.get_mpz_t()));
    const auto qBits = static_cast<double>(mpz_sizeinbase(q.get_mpz_t(), 2) - 1);
    double log2Value = std::log2(sumMantissa) + static_cast<double>(sumExponent) - qBits * total_ +
                       levels_[static_cast<std::size_t>(at)].log2Scale + wholeLog2Scale_;
    if (!lowForm) log2Value -= total_ * std::log2(y);
    return {std::exp2(log2Value) * (1 - 1e-9), e.absolute};
  }

  // Whether the level is proven to have no zero on [a, b]. At a critical
  // point of y^tau times the sum inside (hump), the second derivative bounds
  // how far it moves; elsewhere the first does.
  bool clearOfZero(int at, double a, double b, bool hump) {
    if (a == 0 || std::isinf(b)) return false;
    if (a < 1 && b > 1) return clearOfZero(at, a, 1, hump) && clearOfZero(at, 1, b, hump);
    const double w = b - a;
    const double order = total_ + 2;
    const double growth = std::exp(order * std::log1p(w / a));
    if (!(growth <= 2)) return false;
    const auto [magnitude, absolute] = magnitudeAt(at, a, lowFormAt(b) || b == 1);
    const double reach = hump ? order * order * (w / a) * (w / a) : order * (w / a);
    return magnitude > reach * growth * absolute * boundSlack;
  }

  // --- the roots

  // A point inside (a, b), halfway on a logarithmic scale where the bracket
  // is wide; towards an open end (0 or infinity) the logarithm doubles, so
  // that either end is reached in a few dozen steps. The first step from an
  // open end is to 1 / sqrt(2) or sqrt(2), rates no flows' NPV is 0 at
  // exactly, rather than to 0 % or 100 %, where a touching root may lie.
  static double split(double a, double b) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double rootHalf = 0.70710678118654752;
    constexpr double rootTwo = 1.4142135623730951;
    if (a == 0) {
      if (b > rootHalf) return rootHalf;
      const double square = b * b;
      return square > 0 ? square : tiniest;
    }
    if (std::isinf(b)) {
      if (a < rootTwo) return rootTwo;
      return a < std::sqrt(largest) ? a * a : largest;
    }
    if (b > 2 * a) return std::sqrt(a) * std::sqrt(b);
    return a + (b - a) / 2;
  }

  void addZero(std::vector<Item>& items, double y) {
    if (!items.empty() && items.back().kind == Item::zero && items.back().low == y) return;
    items.push_back({Item::zero, y, y});
  }

  // The one root in (a, b) of a level whose signs at a and b are opposite.
  Item refined(int at, double a, double b, int signA) {
    // Only the flows' own roots need their digits; a derived sum's bracket is
    // narrowed only as far as a hump needs it.
    if (at > 0) return {Item::crossing, a, b, signA};
    // The values at the bracket's ends, where binary64 proved their signs and
    // both are of one form: the next point is then where the line between
    // them crosses 0 (false position, the end kept twice running halved, as
    // Illinois does), else the middle. Every point's sign is proven all the
    // same, so the bracket stays one.
    double valueA = std::nan("");
    double valueB = std::nan("");
    int kept = 0;  // -1: a was moved last, 1: b
    bool interpolate = true;
    for (;;) {
      double m = split(a, b);
      bool interpolated = false;
      if (interpolate && b <= 2 * a && std::isfinite(valueA) && std::isfinite(valueB) && lowFormAt(a) == lowFormAt(b)) {
        const double line = a + (b - a) * (valueA / (valueA - valueB));
        if (line > a && line < b) {
          m = line;
          interpolated = true;
        }
      }
      if (!(m > a && m < b)) break;
      const auto e = evaluate<double>(at, m, lowFormAt(m));
      int s = 0;
      double value = std::nan("");
      if (std::fabs(e.value) > e.bound) {
        s = signOf(e.value);
        value = e.value;
      } else if (interpolated) {
        // Near the root already: halve the bracket from here on, before any
        // exact digits are asked for.
        interpolate = false;
        continue;
      } else {
        // Within binary64's reach of the root: exact digits to the last bit
        // where they are cheap, else only while the bracket is wider than a
        // ten-billionth.
        if (count_ > mostCheapExactFlows && b - a <= 1e-10 * b) break;
        s = signAt(at, m);
        if (s == unknownSign) break;
      }
      if (s == 0) return {Item::zero, m, m};
      if (s == signA) {
        a = m;
        valueA = value;
        if (kept == -1) valueB /= 2;
        kept = -1;
      } else {
        b = m;
        valueB = value;
        if (kept == 1) valueA /= 2;
        kept = 1;
      }
    }
    // A root at a short fraction (0 %, 10 %) is shown as exactly that, where
    // the exact sum is cheap.
    if (whole_ && count_ <= mostCheapExactFlows && a > 0 && std::isfinite(b)) {
      if (const auto fraction = simplestBetween(mpq_class(a), mpq_class(b))) {
        if (sgn(exactSum(at, fraction->get_num(), fraction->get_den())) == 0) return zeroAt(*fraction);
      }
    }
    return {Item::crossing, a, b, signA};
  }

  static double nearestDouble(const mpq_class& q) {
    const mpz_class& num = q.get_num();
    const mpz_class& den = q.get_den();
    const mpz_class limit = mpz_class(1) << 53;
    if (abs(num) <= limit && den <= limit) return num.get_d() / den.get_d();
    return q.get_d();
  }

  static Item zeroAt(const mpq_class& y) {
    const double at = nearestDouble(y);
    return {Item::zero, at, at, 0, nearestDouble(mpq_class(y - 1))};
  }

  // The simplest fraction in [low, high] (0 < low <= high), where a root that
  // only touches 0 at a rational rate lies: by continued fractions.
  static std::optional<mpq_class> simplestBetween(const mpq_class& low, const mpq_class& high, int depth = 0) {
    if (depth > 200) return std::nullopt;
    const mpz_class whole = low.get_num() / low.get_den();
    if (mpq_class(whole) == low) return mpq_class(whole);
    if (mpq_class(whole + 1) <= high) return mpq_class(whole + 1);
    const auto rest = simplestBetween(1 / (high - whole), 1 / (low - whole), depth + 1);
    if (!rest) return std::nullopt;
    mpq_class fraction = whole + 1 / *rest;
    fraction.canonicalize();
    return fraction;
  }

  // Searches the hump of y^tau times the level's sum in [a, b], where the
  // next level changes sign once (from direction at a), for a point whose
  // sign is the hump's own direction.
  HumpEnd searchHump(int at, double a, double b, int direction) {
    for (int step = 0; step < 400; ++step) {
      double m = split(a, b);
      if (!(m > a && m < b)) break;
      const auto signsAt = [&](double y, int& level, int& next) {
        level = signAt(at, y);
        next = level == unknownSign || level == direction ? level : signAt(at + 1, y);
        return level != unknownSign && next != unknownSign;
      };
      int sm = 0;
      int d = 0;
      // Near a touch of 0 the signs are unknown only in a narrow zone: step
      // aside to the middle of either half, where they may be known.
      if (!signsAt(m, sm, d)) {
        const double left = split(a, m);
        const double right = split(m, b);
        if (left > a && left < m && signsAt(left, sm, d)) {
          m = left;
        } else if (right > m && right < b && signsAt(right, sm, d)) {
          m = right;
        } else {
          return {HumpEnd::undecided, 0, a, b};
        }
      }
      if (sm == direction) return {HumpEnd::found, m};
      if (d == 0) return {sm == 0 ? HumpEnd::touch : HumpEnd::clear, m};
      if (sm == 0) return {d == direction ? HumpEnd::zeroLeft : HumpEnd::zeroRight, m};
      if (d == direction) {
        a = m;
      } else {
        b = m;
      }
      if (step >= 2 && clearOfZero(at, a, b, true)) return {HumpEnd::clear};
    }
    if (whole_ && a > 0 && std::isfinite(b)) {
      if (const auto fraction = simplestBetween(mpq_class(a), mpq_class(b))) {
        if (sgn(exactSum(at + 1, fraction->get_num(), fraction->get_den())) == 0) {
          const int s = sgn(exactSum(at, fraction->get_num(), fraction->get_den()));
          if (s == 0) touchAt_ = *fraction;
          return {s == 0 ? HumpEnd::touch : HumpEnd::clear, nearestDouble(*fraction)};
        }
      }
    }
    return {HumpEnd::undecided, 0, a, b};
  }

  // The point nearest `from`, whose sign is unknown, on the way to `to`, whose
  // sign is known: the unknown stretch at an end of a bracket is narrowed to
  // the zone near a touch of 0 where no precision tells.
  std::pair<double, int> nearestKnown(int at, double from, double to, int signTo) {
    double unknown = from;
    double known = to;
    int sign = signTo;
    for (int step = 0; step < 200; ++step) {
      const double m = unknown < known ? split(unknown, known) : split(known, unknown);
      if (m == unknown || m == known) break;
      const int s = signAt(at, m);
      if (s == unknownSign) {
        unknown = m;
      } else {
        known = m;
        sign = s;
      }
    }
    return {known, sign};
  }

  static void addUndecided(std::vector<Item>& items, double a, double b) {
    if (!items.empty() && items.back().kind == Item::undecided && items.back().high >= a) {
      items.back().high = std::max(items.back().high, b);
      return;
    }
    items.push_back({Item::undecided, a, b});
  }

  // The roots strictly inside a bracket of one root of the next level, with
  // the level's signs at its ends.
  void insideHump(int at, std::vector<Item>& items, double a, double b, int direction, int sa, int sb) {
    if (sa == unknownSign && sb == unknownSign) {
      addUndecided(items, a, b);
      return;
    }
    if (sa == unknownSign) {
      const auto [q, sq] = nearestKnown(at, a, b, sb);
      addUndecided(items, a, q);
      if (sq == 0) addZero(items, q);
      insideHump(at, items, q, b, direction, sq, sb);
      return;
    }
    if (sb == unknownSign) {
      const auto [q, sq] = nearestKnown(at, b, a, sa);
      insideHump(at, items, a, q, direction, sa, sq);
      if (sq == 0) addZero(items, q);
      addUndecided(items, q, b);
      return;
    }
    if (sa * sb == -1) {
      items.push_back(refined(at, a, b, sa));
      return;
    }
    if (sa == direction || sb == direction) return;
    const HumpEnd end = searchHump(at, a, b, direction);
    switch (end.kind) {
      case HumpEnd::found:
        if (sa == -direction) items.push_back(refined(at, a, end.at, sa));
        if (sb == -direction) items.push_back(refined(at, end.at, b, direction));
        return;
      case HumpEnd::zeroLeft:
        addZero(items, end.at);
        insideHump(at, items, end.at, b, direction, 0, sb);
        return;
      case HumpEnd::zeroRight:
        insideHump(at, items, a, end.at, direction, sa, 0);
        addZero(items, end.at);
        return;
      case HumpEnd::touch:
        if (touchAt_) {
          items.push_back(zeroAt(*touchAt_));
          touchAt_.reset();
        } else {
          addZero(items, end.at);
        }
        return;
      case HumpEnd::clear: return;
      case HumpEnd::undecided: addUndecided(items, end.low, end.high); return;
    }
  }

  void insideMonotone(int at, std::vector<Item>& items, double a, double b, int sa, int sb) {
    if (sa == unknownSign && sb == unknownSign) {
      addUndecided(items, a, b);
    } else if (sa == unknownSign) {
      const auto [q, sq] = nearestKnown(at, a, b, sb);
      addUndecided(items, a, q);
      if (sq == 0) addZero(items, q);
      insideMonotone(at, items, q, b, sq, sb);
    } else if (sb == unknownSign) {
      const auto [q, sq] = nearestKnown(at, b, a, sa);
      insideMonotone(at, items, a, q, sa, sq);
      if (sq == 0) addZero(items, q);
      addUndecided(items, q, b);
    } else if (sa * sb == -1) {
      items.push_back(refined(at, a, b, sa));
    }
  }

  std::vector<Item> rootsOf(int at) {
    std::vector<Item> items;
    const Level& level = levels_[static_cast<std::size_t>(at)];
    if (level.signChanges == 0) return items;
    const std::vector<Item> critical = rootsOf(at + 1);
    double p = low_;
    int sp = signAt(at, p);
    const auto visit = [&](double y, int s) {
      if (s == 0) addZero(items, y);
    };
    visit(p, sp);
    for (const Item& c : critical) {
      const int sa = c.low == p ? sp : signAt(at, c.low);
      if (c.low > p) insideMonotone(at, items, p, c.low, sp, sa);
      visit(c.low, sa);
      p = c.low;
      sp = sa;
      if (c.kind == Item::zero) continue;
      const int sb = signAt(at, c.high);
      if (c.kind == Item::crossing) {
        insideHump(at, items, c.low, c.high, c.lowSign, sa, sb);
      } else if (sa == unknownSign || sb == unknownSign || sa == 0 || sb == 0 || sa != sb ||
                 !clearOfZero(at, c.low, c.high, false)) {
        addUndecided(items, c.low, c.high);
      }
      visit(c.high, sb);
      p = c.high;
      sp = sb;
    }
    if (high_ > p) {
      const int sq = signAt(at, high_);
      insideMonotone(at, items, p, high_, sp, sq);
      visit(high_, sq);
    }
    return items;
  }

  double timeOf(std::size_t i) const { return whole_ ? static_cast<double>(i) : times_[i]; }

  std::vector<double> times_;  // none for whole periods
  std::size_t count_;
  bool whole_;
  double total_ = 0;
  std::vector<Level> levels_;
  WholeAmountsOf wholeAmounts_;
  std::vector<std::vector<mpz_class>> exactLevels_;  // built on the first sign binary64 cannot tell
  double wholeLog2Scale_ = 0;                        // the exact levels' log2 of their factor, negated
  double low_ = 0;
  double high_ = 0;
  std::optional<mpq_class> touchAt_;  // the fraction of the last touch found, when it is one
};

int signOfDigits(const Decimal& amount) {
  if (amount.isZero()) return 0;
  return amount.negative() ? -1 : 1;
}

// An amount's decimal digits as one whole number, beside its power of ten;
// no digits for 0.
struct ScaledDigits {
  bool negative = false;
  std::int64_t whole = 0;
  int count = 0;  // of digits
  int exponent = 0;
};

// More digits than this never sum in whole numbers (see sumInWholeNumbers).
constexpr std::size_t mostWholeDigits = 18;

std::optional<ScaledDigits> scaledDigitsOf(const Decimal& amount) {
  const std::string_view digits = amount.digits();
  if (digits.size() > mostWholeDigits) return std::nullopt;
  ScaledDigits scaled{amount.negative(), 0, static_cast<int>(digits.size()), amount.exponent()};
  for (const char digit : digits) scaled.whole = scaled.whole * 10 + (digit - '0');
  return scaled;
}

// The digits of the shortest decimal that reads back as the amount, as
// Decimal(amount) has them, without building it.
std::optional<ScaledDigits> scaledDigitsOf(double amount) {
  if (amount == 0) return ScaledDigits{};
  // A whole number of hundredths (or of another place to a millionth) under
  // 10^15 that reads back as the amount is its shortest decimal: any other
  // decimal that reads back as it lies within an ulp, 2.3e-16 of it, and so has
  // 16 digits or more. Money takes this path; other amounts the general one.
  constexpr double places[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  for (int place = 0; place < 7; ++place) {
    const double whole = std::nearbyint(amount * places[place]);
    if (!(std::fabs(whole) < 1e15) || whole / places[place] != amount) continue;
    ScaledDigits scaled{whole < 0, static_cast<std::int64_t>(std::fabs(whole)), 0, -place};
    while (scaled.whole % 10 == 0) {
      scaled.whole /= 10;
      ++scaled.exponent;
    }
    for (std::int64_t rest = scaled.whole; rest > 0; rest /= 10) ++scaled.count;
    return scaled;
  }
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, amount, std::chars_format::scientific);
  if (error != std::errc{} || !std::isfinite(amount)) return std::nullopt;
  ScaledDigits scaled;
  const char* at = text;
  if (*at == '-') {
    scaled.negative = true;
    ++at;
  }
  int trailingZeros = 0;
  for (; at < end && *at != 'e'; ++at) {
    if (*at == '.') continue;
    if (*at == '0' && scaled.count == 0) continue;
    trailingZeros = *at == '0' ? trailingZeros + 1 : 0;
    scaled.whole = scaled.whole * 10 + (*at - '0');
    ++scaled.count;
  }
  if (scaled.count == 0) return ScaledDigits{};
  for (; trailingZeros > 0; --trailingZeros) {
    scaled.whole /= 10;
    --scaled.count;
  }
  int power = 0;
  std::from_chars(at + (at[1] == '+' ? 2 : 1), end, power);
  // d.ddd times ten to power: the last digit's place is count - 1 below it,
  // less the zeros left out.
  scaled.exponent = power - (scaled.count - 1);
  return scaled;
}

// The sum of a few amounts, exact in whole numbers of their smallest decimal
// place and rounded once to binary64, where their digits are short enough
// (money is); none where they are not.
std::optional<double> sumInWholeNumbers(std::span<const ScaledDigits> amounts) {
  constexpr int mostDigits = 15;             // each under 10^15,
  constexpr std::size_t mostAmounts = 9000;  // and their sum within 64 bits
  constexpr int mostPlaces = 22;             // 10^22 is the last power of ten binary64 holds exactly
  int lowest = std::numeric_limits<int>::max();
  int highest = std::numeric_limits<int>::min();
  for (const ScaledDigits& amount : amounts) {
    if (amount.count == 0) continue;
    lowest = std::min(lowest, amount.exponent);
    highest = std::max(highest, amount.exponent + amount.count);
  }
  if (lowest == std::numeric_limits<int>::max()) return 0.0;
  if (highest - lowest > mostDigits || lowest < -mostPlaces || lowest > mostPlaces || amounts.size() > mostAmounts) {
    return std::nullopt;
  }
  std::int64_t sum = 0;
  for (const ScaledDigits& amount : amounts) {
    if (amount.count == 0) continue;
    std::int64_t whole = amount.whole;
    for (int place = lowest; place < amount.exponent; ++place) whole *= 10;
    sum += amount.negative ? -whole : whole;
  }
  if (sum > (std::int64_t{1} << 53) || sum < -(std::int64_t{1} << 53)) return std::nullopt;
  // A whole number below 2^53 and a power of ten to 10^22 are exact: one rounding.
  double scale = 1;
  for (int place = 0; place < std::abs(lowest); ++place) scale *= 10;
  const auto value = static_cast<double>(sum);
  return lowest < 0 ? value / scale : value * scale;
}

// Amounts as typed, or as binary64 standing for their shortest decimals.
struct TypedAmounts {
  std::span<const Decimal> amounts;
  std::size_t size() const { return amounts.size(); }
  double value(std::size_t i) const { return amounts[i].value(); }
  int sign(std::size_t i) const { return signOfDigits(amounts[i]); }
  std::optional<ScaledDigits> scaled(std::size_t i) const { return scaledDigitsOf(amounts[i]); }
  mpq_class exact(std::size_t i) const { return exactOf(amounts[i]); }
};

struct ShortestAmounts {
  std::span<const double> amounts;
  std::size_t size() const { return amounts.size(); }
  double value(std::size_t i) const { return amounts[i]; }
  int sign(std::size_t i) const { return signOf(amounts[i]); }
  std::optional<ScaledDigits> scaled(std::size_t i) const { return scaledDigitsOf(amounts[i]); }
  mpq_class exact(std::size_t i) const { return exactOf(Decimal(amounts[i])); }
};

void checkRange(double lowest, double highest) {
  if (!(lowest >= -1 && lowest < highest)) {
    throw std::invalid_argument("rate roots: the range must lie from -100 % up");
  }
}

// A rate as a percent with six decimals, or in exponent form beyond a billion.
std::string percentWords(double rate) {
  char text[48];
  const double percent = rate * 100;
  std::snprintf(text, sizeof text, std::fabs(percent) < 1e9 ? "%.6f %%" : "%.6e %%", percent);
  return text;
}

// Where a stretch of rates lies, in words.
std::string stretchWords(double low, double high) {
  if (std::isinf(high)) return low <= -1 ? "of every size" : "above " + percentWords(low);
  const std::string lowText = percentWords(low);
  const std::string highText = percentWords(high);
  return lowText == highText ? "near " + lowText : "between " + lowText + " and " + highText;
}

}  // namespace

RateRoots periodicRateRoots(const std::vector<mpq_class>& flows, double lowest, double highest) {
  checkRange(lowest, highest);
  if (flows.empty()) return {};
  Level first;
  for (const mpq_class& a : flows) {
    first.coefficients.push_back(a.get_d());
    first.signs.push_back(static_cast<std::int8_t>(sgn(a)));
  }
  RootSearch search({}, std::move(first), [&flows] {
    // Times the common denominator.
    mpz_class common = 1;
    for (const mpq_class& a : flows) common = lcm(common, mpz_class(a.get_den()));
    WholeAmounts whole;
    whole.amounts.reserve(flows.size());
    for (const mpq_class& a : flows) whole.amounts.emplace_back(a.get_num() * (common / a.get_den()));
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, common.get_mpz_t());
    whole.log2Factor = std::log2(mantissa) + static_cast<double>(exponent);
    return whole;
  });
  if (search.signChanges() == 0) return {};
  return search.roots(lowest, highest);
}

RateRoots periodicRateRoots(std::span<const Decimal> flows, double lowest, double highest) {
  checkRange(lowest, highest);
  if (flows.empty()) return {};
  // Each amount's binary64 is the nearest to its digits; its exact value is
  // needed only where that cannot tell a sign.
  Level first;
  first.coefficients.reserve(flows.size());
  first.signs.reserve(flows.size());
  int lowestExponent = 0;
  for (const Decimal& flow : flows) {
    first.coefficients.push_back(flow.value());
    first.signs.push_back(static_cast<std::int8_t>(signOfDigits(flow)));
    if (!flow.isZero()) lowestExponent = std::min(lowestExponent, flow.exponent());
  }
  RootSearch search({}, std::move(first), [flows, lowestExponent] {
    // Times ten to the power of the most decimals.
    WholeAmounts whole;
    whole.amounts.reserve(flows.size());
    mpz_class power;
    for (const Decimal& flow : flows) {
      mpz_class& amount = whole.amounts.emplace_back();
      if (flow.isZero()) continue;
      amount.set_str(std::string(flow.digits()), 10);
      mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(flow.exponent() - lowestExponent));
      amount *= power;
      if (flow.negative()) amount = -amount;
    }
    whole.log2Factor = -lowestExponent * std::log2(10.0);
    return whole;
  });
  if (search.signChanges() == 0) return {};
  return search.roots(lowest, highest);
}

std::vector<double> provenRates(const RateRoots& found, std::string_view what) {
  if (found.signChanges == 0) throw NoSolution("the cash flows never change sign");
  if (!found.undecided.empty()) {
    const UndecidedRates& first = found.undecided.front();
    throw NoResult("no precision decides whether " + std::string(what) + " reaches 0 " +
                   stretchWords(first.low, first.high));
  }
  std::vector<double> rates;
  for (const RateRoot& root : found.roots) rates.push_back(root.rate);
  return rates;
}

ListedRates listedRates(const RateRoots& found, std::string_view what) {
  if (found.signChanges == 0) throw NoSolution("the cash flows never change sign");
  ListedRates listed;
  const std::string subject(what);
  bool tooNear = false;
  bool tooLarge = false;
  for (const RateRoot& root : found.roots) {
    if (!(root.rate > -1)) {
      tooNear = true;
    } else if (!std::isfinite(root.rate * 100)) {
      tooLarge = true;
    } else {
      listed.rates.push_back(root.rate);
    }
  }
  for (const UndecidedRates& stretch : found.undecided) {
    listed.unshown.push_back("rates " + stretchWords(stretch.low, stretch.high) +
                             " left undecided: no precision tells whether " + subject + " touches 0 there");
  }
  if (tooNear)
    listed.unshown.push_back("rates nearer -100 % than a number shows: one of them also makes " + subject + " 0");
  if (tooLarge)
    listed.unshown.push_back("rates too large for a number to show: one of them also makes " + subject + " 0");
  if (!found.undecided.empty()) {
    listed.refusal = "no precision decides whether " + subject + " reaches 0 " +
                     stretchWords(found.undecided.front().low, found.undecided.front().high);
  } else if (tooNear || tooLarge) {
    listed.refusal = subject + " reaches 0 at a rate " +
                     (tooNear ? "nearer -100 % than a number shows" : "too large for a number to show");
  }
  return listed;
}

std::vector<double> listedPercents(const RateRoots& found, std::string_view what, std::string_view field,
                                   Adjustments* notes) {
  ListedRates listed = listedRates(found, what);
  if (!listed.unshown.empty() && (notes == nullptr || listed.rates.empty())) throw NoResult(listed.refusal);
  if (listed.rates.empty()) throw NoSolution("no rate above -100 % makes " + std::string(what) + " 0");
  for (std::string& words : listed.unshown) notes->push_back({std::string(field), std::move(words)});
  for (double& rate : listed.rates) rate *= 100;
  return std::move(listed.rates);
}

namespace {

template <class Amounts>
RateRoots datedRoots(const Amounts& amounts, std::span<const double> years, double lowest, double highest) {
  checkRange(lowest, highest);
  if (amounts.size() != years.size()) {
    throw InputRefused(
        {"years", "are " + std::to_string(years.size()) + " for " + std::to_string(amounts.size()) + " amounts"});
  }
  if (amounts.size() == 0) return {};
  for (const double t : years) {
    if (!std::isfinite(t) || t < 0) refuseInput("years", t, "is not a time of 0 or more");
  }
  std::vector<std::size_t> order(years.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (!std::is_sorted(years.begin(), years.end()))
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return years[i] < years[j]; });
  // Flows at the same time added exactly; a time with one flow takes its
  // binary64, the nearest to its digits.
  std::vector<double> times;
  Level sums;
  std::vector<ScaledDigits> group;
  for (std::size_t k = 0; k < order.size();) {
    std::size_t end = k + 1;
    while (end < order.size() && years[order[end]] == years[order[k]]) ++end;
    times.push_back(years[order[k]]);
    if (end == k + 1) {
      sums.coefficients.push_back(amounts.value(order[k]));
      sums.signs.push_back(static_cast<std::int8_t>(amounts.sign(order[k])));
      k = end;
      continue;
    }
    group.clear();
    bool allShort = true;
    for (std::size_t j = k; j < end && allShort; ++j) {
      const auto scaled = amounts.scaled(order[j]);
      allShort = scaled.has_value();
      if (allShort) group.push_back(*scaled);
    }
    if (const auto sum = allShort ? sumInWholeNumbers(group) : std::nullopt) {
      sums.coefficients.push_back(*sum);
      sums.signs.push_back(static_cast<std::int8_t>(signOf(*sum)));
    } else {
      mpq_class exact = 0;
      for (std::size_t j = k; j < end; ++j) exact += amounts.exact(order[j]);
      sums.coefficients.push_back(exact.get_d());
      sums.signs.push_back(static_cast<std::int8_t>(sgn(exact)));
    }
    k = end;
  }
  // From the first time on: the NPV times (1 + r)^first, of the same sign.
  const double first = times.front();
  for (double& t : times) t -= first;
  RootSearch search(std::move(times), std::move(sums), nullptr);
  if (search.signChanges() == 0) return {};
  return search.roots(lowest, highest);
}

}  // namespace

RateRoots datedRateRoots(std::span<const Decimal> amounts, std::span<const double> years, double lowest,
                         double highest) {
  return datedRoots(TypedAmounts{amounts}, years, lowest, highest);
}

RateRoots datedRateRoots(std::span<const double> amounts, std::span<const double> years, double lowest,
                         double highest) {
  return datedRoots(ShortestAmounts{amounts}, years, lowest, highest);
}

}  // namespace pvns
