#pragma once

// The earlier names of inputs that took one vocabulary, still read by the
// command line but left out of --help.

#include <array>
#include <string_view>

namespace pvns::catalogue {

inline constexpr std::array<std::string_view, 1> paymentsPerYearAlias{"payments-per-year"};
inline constexpr std::array<std::string_view, 1> depositsPerYearAlias{"deposits-per-year"};
inline constexpr std::array<std::string_view, 1> residualAlias{"residual"};
inline constexpr std::array<std::string_view, 1> couponRateAlias{"coupon-rate"};
inline constexpr std::array<std::string_view, 1> principalAlias{"principal"};
inline constexpr std::array<std::string_view, 1> compoundPerYearAlias{"compound-per-year"};
inline constexpr std::array<std::string_view, 1> marketRateAlias{"market-rate"};
inline constexpr std::array<std::string_view, 1> amountAlias{"amount"};

inline constexpr std::string_view zeroCountsAsOne = "0 counts as 1";
inline constexpr std::string_view yearlyFlowMeaning = "the cash flow of one year, year 1 first; a sign may be typed";

}  // namespace pvns::catalogue
