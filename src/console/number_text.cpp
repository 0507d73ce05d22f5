/*
 * Turns numbers into text with snprintf, whose size limit bounds each write to its buffer, and
 * computes powers as Real.
 */
#include "console/number_text.h"

#include <cmath>
#include <cstdio>

namespace pvns {

// Placeholder until the exact rules land.
std::string numberText(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "% g", static_cast<double>(value.value()));
  return text;
}

std::string numberText(int value) {
  char text[16];
  // The blank flag keeps a column for the sign: 5 gives " 5" and -5 gives "-5".
  std::snprintf(text, sizeof text, "% d", value);
  return text;
}

std::string formatUsing(std::string_view picture, Real value) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.3f", static_cast<int>(picture.size()), static_cast<double>(value.value()));
  return text;
}

Real powReal(Extended base, Extended exponent) { return Real(std::pow(base.value(), exponent.value())); }

}  // namespace pvns
