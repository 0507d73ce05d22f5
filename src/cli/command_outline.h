#pragma once

// The command line as the shells' completions and the manual page see it: the
// commands in the order `pvns list` shows them, and per command its inputs,
// which of them are options, which are flags and which take only a fixed set of
// values. Read from the calculators' declarations, so that nothing generated
// from it can fall behind them.

#include <string>
#include <vector>

#include "catalogue/declaration.h"

namespace pvns::cli {

struct InputOutline {
  std::string name;     // the long option without "--", kebab case
  std::string meaning;  // one phrase, no final point
  // What the value is called in a synopsis ("N", "DATE"); "" for a flag.
  std::string placeholder;
  std::vector<std::string> values;  // the only values it takes; empty: any
  bool inOrder = false;             // given as a value in its place, too
  bool required = false;            // by name, it must be given
  bool repeated = false;            // given once per value (--amount, the cash flows)
  bool file = false;                // its value names a file to read
};

struct CommandOutline {
  std::string name;
  std::string description;  // the line of `pvns list`
  bool binary64 = false;    // computes in binary64, with no classic screen behind it
  bool formats = true;      // takes --format FORMAT, one of formatNames()
  // Runs once for each record with --batch [FILE], read as --input says
  // (batchInputNames()) and written as --format says (batchFormatNames()).
  bool batches = true;
  std::vector<InputOutline> inputs;
};

// What --help and the manual page call an input's value ("N", "DATE",
// "N|continuous"); "" for a flag.
std::string placeholderOf(const catalogue::Input& input);

// `list`, then every calculator in the order `pvns list` shows them. Every
// command also takes --help.
std::vector<CommandOutline> commandOutlines();

std::vector<std::string> formatNames();
std::vector<std::string> batchInputNames();
std::vector<std::string> batchFormatNames();

}  // namespace pvns::cli
