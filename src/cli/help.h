#pragma once

// `pvns NAME --help`: a calculator's usage, inputs and examples, from its
// declaration, in lines of at most 80 columns.

#include <string>

#include "catalogue/declaration.h"

namespace pvns::cli {

std::string helpOf(const catalogue::Calculator& calculator);

}  // namespace pvns::cli
