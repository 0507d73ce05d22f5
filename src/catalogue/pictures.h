#pragma once

// The pictures the screens show money and rates in, and the command line's
// texts of them.

#include <string_view>

namespace pvns {

inline constexpr std::string_view percentPicture = " ###.###%";
inline constexpr std::string_view moneyPicture = " #,###,###.###";

}  // namespace pvns
