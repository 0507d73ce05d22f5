#pragma once

// `pvns NAME --help`: a calculator's usage, inputs and examples, from its
// declaration, in lines of at most 80 columns.

#include <string>

#include "catalogue/declaration.h"

namespace pvns::cli {

std::string helpOf(const catalogue::Calculator& calculator);

// A declaration's words as a sentence: "below 10: refused" -> "Below 10: refused."
std::string sentence(std::string_view words);

}  // namespace pvns::cli
