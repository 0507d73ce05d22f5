// The command line under any arguments: the input is the argument list, split
// at NUL bytes ("loan\0005\000150000\00015\0006.5"), as `pvns` would be given it
// after its own options. Whatever the arguments, the run ends with a status of
// 0, 1 or 2 and says what it did the way that status promises: 0 with its
// output on stdout and at most notes on stderr; 1 (refused, no result) and 2
// (usage) with a message on stderr and nothing on stdout. Nothing typed
// reaches the terminal raw: neither stream holds a control character (but
// line ends), DEL, a C1 control or invalid UTF-8, whatever the arguments held.
// No number printed is nan or inf (where the arguments do not spell those
// words themselves: a text field shows what was typed), and a result in JSON
// parses, with the keys every calculator's JSON has. A batch is held to less
// (see asksForBatch).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "fuzz/fuzz_support.h"

using namespace pvns;

namespace {

std::vector<std::string_view> argumentsOf(std::string_view input) {
  std::vector<std::string_view> arguments;
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find('\0', start);
    arguments.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return arguments;
    start = end + 1;
  }
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "nan" or "inf" as a word of its own, as a library prints a number that is
// not finite ("-nan", "inf"); the program's own words never are either.
bool showsBrokenNumber(std::string_view text) {
  for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
    const std::string_view word = text.substr(at, 3);
    if (word != "nan" && word != "inf" && word != "NAN" && word != "INF") continue;
    const bool alone = (at == 0 || !isLetter(text[at - 1])) && (at + 3 == text.size() || !isLetter(text[at + 3]));
    if (alone) return true;
  }
  return false;
}

bool spellsBrokenNumber(std::string_view input) {
  std::string lower(input);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Every line of stderr after a result is a note: "pvns: loan: note: ...".
bool onlyNotes(std::string_view err) {
  for (std::size_t start = 0; start < err.size();) {
    const std::size_t end = err.find('\n', start);
    if (end == std::string_view::npos) return false;
    const std::string_view line = err.substr(start, end - start);
    if (!line.starts_with("pvns: ") || line.find(": note: ") == std::string_view::npos) return false;
    start = end + 1;
  }
  return true;
}

bool isResult(const nlohmann::json& parsed) {
  return parsed.is_object() && parsed.contains("command") && parsed.contains("inputs") && parsed.contains("notes") &&
         parsed.contains("results");
}

// A result in JSON (nothing else starts with a brace): one object with the
// keys of every calculator's JSON, or objects one a line, each a result where
// `results` is asked.
bool isJsonOfResults(const std::string& out, bool results) {
  const auto whole = nlohmann::json::parse(out, nullptr, false);
  if (!whole.is_discarded()) return !results || isResult(whole);
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = std::min(out.find('\n', start), out.size());
    const auto line = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
    if (line.is_discarded() || !line.is_object() || (results && !isResult(line))) return false;
    start = end + 1;
  }
  return true;
}

// Whether the arguments ask for a batch: --batch, --batch=FILE or a start of
// it. A batch writes each record as it is computed and a refused one beside
// the others, so output may come with any status, and its records are its own.
bool asksForBatch(std::span<const std::string_view> arguments) {
  constexpr std::string_view batch = "--batch";
  for (std::size_t k = 1; k < arguments.size(); ++k) {
    const std::string_view name = arguments[k].substr(0, arguments[k].find('='));
    if (name.size() >= 3 && batch.starts_with(name)) return true;
  }
  return false;
}

[[noreturn]] void failWith(std::string_view what, const std::string& out, const std::string& err) {
  fuzz::fail(std::string(what) + "\n--- stdout:\n" + out.substr(0, 2000) + "\n--- stderr:\n" + err.substr(0, 2000));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What reads standard input (a batch of records) reads nothing, rather than
  // wait on whatever the fuzzer was started from.
  static const bool noInput = std::freopen("/dev/null", "r", stdin) != nullptr;
  (void)noInput;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> arguments = argumentsOf(input);
  std::string out;
  std::string err;
  int status = -1;
  try {
    status = cli::runCommandLine(arguments, out, err);
  } catch (const std::exception& error) {
    failWith(std::string("the command line let an exception out: ") + error.what(), out, err);
  } catch (...) {
    failWith("the command line let an unknown exception out", out, err);
  }

  if (status != cli::exitOk && status != cli::exitRefused && status != cli::exitUsage)
    failWith("exit status " + std::to_string(status), out, err);
  if (status != cli::exitOk && (!err.starts_with("pvns: ") || !err.ends_with("\n")))
    failWith("status " + std::to_string(status) + " without a message", out, err);
  const bool batch = asksForBatch(arguments);
  if (status == cli::exitOk && !batch && !onlyNotes(err)) failWith("status 0 with more than notes on stderr", out, err);
  if (status != cli::exitOk && !batch && !out.empty())
    failWith("output with status " + std::to_string(status), out, err);
  if (out.starts_with('{') && !isJsonOfResults(out, !batch)) failWith("JSON that does not parse", out, err);
  if (fuzz::rawByteAt(err, "\n") != std::string_view::npos) failWith("a raw control byte on stderr", out, err);
  if (fuzz::rawByteAt(out, "\r\n") != std::string_view::npos) failWith("a raw control byte on stdout", out, err);
  if (!spellsBrokenNumber(input) && showsBrokenNumber(out)) failWith("a number printed as nan or inf", out, err);
  return 0;
}
