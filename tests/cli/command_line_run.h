#pragma once

// The command line run in-process, as the tests of its commands read it:
// the exit status and what went to each stream.

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace pvns::cli {

struct Printed {
  int status;
  std::string out;
  std::string err;
};

inline Printed run(const std::vector<std::string_view>& arguments) {
  Printed r;
  r.status = runCommandLine(arguments, r.out, r.err);
  return r;
}

// The arguments with `--format FORMAT` after them.
inline std::vector<std::string_view> with(std::vector<std::string_view> arguments, std::string_view format) {
  arguments.push_back("--format");
  arguments.push_back(format);
  return arguments;
}

inline std::vector<std::string> lines(const std::string& text, std::string_view end = "\n") {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = text.find(end, at);
    out.push_back(text.substr(at, next - at));
    at = next == std::string::npos ? text.size() : next + end.size();
  }
  return out;
}

// The value of `key` in the text format: what follows its padded label.
inline std::string textOf(const std::string& out, const std::string& key) {
  std::string label = key;
  for (char& c : label)
    if (c == '_') c = ' ';
  for (const std::string& line : lines(out)) {
    const std::size_t colon = line.find(" : ");
    if (colon == std::string::npos) continue;
    std::string shown = line.substr(0, colon);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    if (shown == label) return line.substr(colon + 3);
  }
  return "(no " + key + ")";
}

inline bool hasLine(const std::string& text, const std::string& line) {
  const auto all = lines(text);
  return std::find(all.begin(), all.end(), line) != all.end();
}

// An argument list the command line must refuse, and how.
struct Mistake {
  std::string name;
  std::vector<std::string_view> arguments;
  int status;
  std::string err;  // the first line on stderr
};

inline void PrintTo(const Mistake& m, std::ostream* os) { *os << m.name; }

}  // namespace pvns::cli
