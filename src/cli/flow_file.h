#pragma once

// The dated flows of a file that xnpv's and xirr's --flows name: CSV records
// of date,amount, one a line, read by the command line and handed to the
// calculation as the DATE AMOUNT values it takes as arguments.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/declaration.h"

namespace pvns::cli {

// Appends each record's date and amount, as written, to `texts`. Dates are
// read as the command line reads them, amounts as plain numbers (a sign,
// digits, a point, an exponent), each field without the blanks around it,
// quoted or not; lines with nothing on them are skipped. A first line of
// two names (letters, no digits: `date,amount`) is a header; any other line
// that is no date,amount record is refused, the first one too. Raises
// UsageError naming the line (`line 3: '2008-02-30' is no such day`).
// Yields 0, or the error (an errno value) that stopped reading the file.
int readFlowRecords(std::FILE* file, std::vector<std::string>& texts);

// Reads the file each file input names into the calculator's dated flows:
// "-" reads `standardInput`, or is refused with `noStandardInput` when that
// is null. Raises UsageError for flows given both ways and for a file that
// cannot be opened or read as flows, named as the input that names it
// (`flows line 3: ...`).
void readFlowFiles(const catalogue::Calculator& calculator, catalogue::Givens& given, std::FILE* standardInput,
                   std::string_view noStandardInput);

}  // namespace pvns::cli
