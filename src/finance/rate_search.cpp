#include "finance/rate_search.h"

#include <cmath>

#include "finance/binary64.h"

namespace pvns {

namespace {

constexpr int gridSteps = 20000;
// Halving a bracket of the grid's widest step down to the tolerance takes
// about 30 steps; far more means the function is not what it claims.
constexpr int bisectionLimit = 200;

// Halves [low, high] until it is within the tolerance, then gives the point
// where the line through its ends crosses 0: inside the bracket, so within the
// tolerance, and usually far closer than its middle.
double bisect(const std::function<double(double)>& f, double low, double high, double lowValue, double highValue) {
  for (int step = 0; step < bisectionLimit; ++step) {
    const double middle = low + (high - low) / 2;
    if (high - low <= rateTolerance || middle <= low || middle >= high) {
      const double crossing = low - lowValue * (high - low) / (highValue - lowValue);
      return crossing >= low && crossing <= high ? crossing : middle;
    }
    const double middleValue = f(middle);
    if (middleValue == 0) return middle;
    if (!std::isfinite(middleValue)) {
      throw NoConvergence("the value is not a number at a rate of " + numberWords(middle));
    }
    if ((middleValue > 0) == (lowValue > 0)) {
      low = middle;
      lowValue = middleValue;
    } else {
      high = middle;
      highValue = middleValue;
    }
  }
  throw NoConvergence("the rate did not settle within 1e-10 a period in 200 halvings");
}

}  // namespace

std::vector<double> ratesWhereZero(const std::function<double(double)>& f, double lowest, double highest) {
  std::vector<double> rates;
  const double lowLog = std::log1p(lowest);
  const double highLog = std::log1p(highest);
  double previousRate = 0;
  double previousValue = 0;
  int previousSign = 0;  // 0: none yet, or a zero found exactly at the previous point
  for (int step = 0; step <= gridSteps; ++step) {
    const double rate =
        step == gridSteps ? highest : (step == 0 ? lowest : std::expm1(lowLog + (highLog - lowLog) * step / gridSteps));
    const double value = f(rate);
    if (!std::isfinite(value)) {
      previousSign = 0;
      continue;
    }
    const int sign = signOf(value);
    if (sign == 0) {
      rates.push_back(rate);
    } else if (previousSign != 0 && sign != previousSign) {
      rates.push_back(bisect(f, previousRate, rate, previousValue, value));
    }
    previousRate = rate;
    previousValue = value;
    previousSign = sign;
  }
  return rates;
}

std::optional<double> onlyRateWhereZero(const std::function<double(double)>& f, double lowest, double highest) {
  const double lowValue = f(lowest);
  const double highValue = f(highest);
  if (lowValue == 0) return lowest;
  if (highValue == 0) return highest;
  if (!std::isfinite(lowValue) || !std::isfinite(highValue) || (lowValue > 0) == (highValue > 0)) return std::nullopt;
  return bisect(f, lowest, highest, lowValue, highValue);
}

}  // namespace pvns
