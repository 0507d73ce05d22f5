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

inline constexpr std::string_view zeroCountsAsOne = "0 counts as 1";

}  // namespace pvns::catalogue
