/*
 * Runs the program from its arguments, without the screens. The first argument picks the list or a
 * calculator; for a calculator the rest is parsed into a request for help, a batch or a single
 * calculation. Results go to the output stream and messages to the error string, or for a batch to
 * a stream of its own when one is given. The exit status is returned and not acted on here.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/batch_catalogue.h"
#include "cli/flow_file.h"
#include "cli/help.h"
#include "numbers/quoted_text.h"

namespace pvns::cli {

namespace {

using catalogue::Calculator;

// The indent is as wide as "Usage: ", so these lines fall in under a first line that begins with
// it.
constexpr std::string_view usageLines =
    "       pvns list                       the calculators, one line each\n"
    "       pvns NAME [VALUE...] [--format text|csv|csv-results|json]\n"
    "       pvns NAME --OPTION VALUE... [--format text|csv|csv-results|json]\n"
    "       pvns NAME --batch [FILE] [--input csv|jsonl] [--format csv|jsonl|text]\n"
    "                 [--keep COLUMN...]\n"
    "       pvns NAME --help                a calculator's inputs and an example\n";

std::string listOfCalculators() {
  // The longest name has to be found first: it sets the column, and it keeps the padding below
  // from going negative. With a longest name of 12 letters, "npv" is followed by 12 + 2 − 3 = 11
  // blanks.
  std::size_t width = 0;
  for (const Calculator* calculator : catalogue::calculators()) width = std::max(width, calculator->name.size());
  std::string out;
  for (const Calculator* calculator : catalogue::calculators())
    out += std::string(calculator->name) + std::string(width + 2 - calculator->name.size(), ' ') +
           std::string(calculator->description) + "\n";
  return out;
}

int runCalculator(const Calculator& calculator, std::span<const std::string_view> arguments, std::ostream& out,
                  std::string& err, std::FILE* in, std::ostream* batchErrStream) {
  const std::string prefix = "pvns: " + std::string(calculator.name) + ": ";
  const std::string tryHelp = "Try 'pvns " + std::string(calculator.name) + " --help' for more information.\n";
  CommandRequest command;
  try {
    command = parseCommand(calculator, arguments);
  } catch (const UsageError& error) {
    err += prefix + error.message + "\n" + tryHelp;
    return exitUsage;
  }
  // Help is answered before any records or files are read, so it works without input.
  if (command.help) {
    out << helpOf(calculator);
    return exitOk;
  }
  if (command.batch) {
    const DeclaredBatch batch(calculator);
    BatchOutput batchOut(out);
    // A batch's messages go straight to the caller's stream when there is one, and are otherwise
    // added to the error string.
    if (batchErrStream != nullptr) {
      BatchOutput batchErr(*batchErrStream);
      return runBatch(batch, command.records, in, batchOut, batchErr);
    }
    BatchOutput batchErr(err);
    return runBatch(batch, command.records, in, batchOut, batchErr);
  }
  // Only a single calculation gets this far. Its flow files must be read before the calculation,
  // which takes the same entries.
  Request& request = command.single;
  try {
    // A file named "-" is read from the same input.
    readFlowFiles(calculator, request.given, in, "there is no standard input to read");
  } catch (const UsageError& error) {
    err += prefix + error.message + "\n" + tryHelp;
    return exitUsage;
  }
  const auto writer = writerFor(request.format, out);
  const RunEnd end = runCalculation(calculator, request.given, *writer);
  for (const std::string& message : end.messages) err += prefix + message + "\n";
  // The hint about --help follows usage errors only; a run that ends with another status gives
  // just its messages.
  if (end.status == exitUsage) err += tryHelp;
  return end.status;
}

}  // namespace

// Tells whether the first argument belongs here, without running or reporting anything. It must
// accept the same words as runCommandLine, or a valid command would not be recognised.
bool isCommandLine(std::span<const std::string_view> arguments) {
  return !arguments.empty() && (arguments[0] == "list" || catalogue::findCalculator(arguments[0]) != nullptr);
}

int runCommandLine(std::span<const std::string_view> arguments, std::ostream& out, std::string& err, std::FILE* in,
                   std::ostream* batchErr) {
  if (arguments.empty()) return exitUsage;
  if (arguments[0] == "list") {
    // Help counts only as the sole argument: "list --help x" falls through to the refusal below.
    if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
      out << "Usage: pvns list\nNames every calculator, one a line, with what it works out; 'pvns NAME --help'\n"
             "tells how to use one.\n";
      return exitOk;
    }
    if (arguments.size() > 1) {
      err += "pvns: list: takes no arguments\nTry 'pvns list --help' for more information.\n";
      return exitUsage;
    }
    out << listOfCalculators();
    return exitOk;
  }
  const Calculator* calculator = catalogue::findCalculator(arguments[0]);
  if (calculator == nullptr) {
    err += "pvns: unknown calculator " + quotedText(arguments[0]) + "; 'pvns list' names them\n";
    return exitUsage;
  }
  // The calculator's name is dropped, so the parser sees only what follows it.
  return runCalculator(*calculator, arguments.subspan(1), out, err, in, batchErr);
}

// For callers that want the output as text. There is no input file here, and whatever was written
// is appended to out even when the status reports a failure.
int runCommandLine(std::span<const std::string_view> arguments, std::string& out, std::string& err) {
  std::ostringstream stream;
  const int status = runCommandLine(arguments, stream, err, nullptr);
  out += stream.str();
  return status;
}

std::string_view commandLineUsage() { return usageLines; }

}  // namespace pvns::cli
