#pragma once

// The one runner: a calculator's inputs, as the parser read them, through
// its calculation to a writer, with every refusal, note and failure in words.
//
// This is also the seam for running many calculations in one process (a
// batch): read each record's inputs with readNamedInputs (arguments.h), then
// run them here with a writer the caller owns, which may add a record number
// to what it writes and keep writing one run after another.

#include <string>
#include <vector>

#include "catalogue/declaration.h"
#include "cli/usage.h"
#include "cli/writer.h"

namespace pvns::cli {

struct RunEnd {
  int status = exitOk;
  // In order, without the program's name: each note ("note: years 55 taken
  // as 40"), then, for a status other than 0, why there is no result
  // ("principal 5 is below 10", "no result: ..."). Outside values in them are
  // quoted.
  std::vector<std::string> messages;
};

// Runs the calculation and writes its inputs, notes, results, rows and
// totals through the writer, each row as it is computed. Every number written
// is finite: a calculation that gives one that is not ends with status 1
// before that value is written (before anything is, where the calculation
// finds it before its first row). A status of 2 is a combination of inputs
// that asks for no calculation, or a value that is none at all (empty where
// one is needed, no date, a file that cannot be read).
RunEnd runCalculation(const catalogue::Calculator& calculator, const catalogue::Givens& given, Writer& writer);

}  // namespace pvns::cli
