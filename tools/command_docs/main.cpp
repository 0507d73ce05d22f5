// Writes what is generated from the calculators' declarations: the shells'
// completion scripts, and the manual page's list of calculators; the page's
// table of spreadsheet functions is copied from the README beside its folder.
//
//   command_docs --completion bash|zsh|fish [--output FILE]
//   command_docs --manual FILE           rewrites the page's generated list
//   command_docs --check-manual FILE     exits 1 if that list is out of date

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_outline.h"
#include "cli/completion.h"
#include "cli/manual_page.h"

namespace {

constexpr std::string_view usage =
    "Usage: command_docs --completion bash|zsh|fish [--output FILE]\n"
    "  or:  command_docs --manual FILE | --check-manual FILE\n";

// Binary mode keeps line ends as they are, so that comparing a page with its new text is exact.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing first writes out what is still buffered, so a full disk shows in the test below. The
  // destructor would ignore that failure.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

// roff for a table cell's text: code spans in bold, hyphens and backslashes
// escaped, the dash of an empty cell as roff's em dash.
std::string roffCell(std::string_view cell) {
  // Applies only when the dash is the whole cell; within longer text it is copied as it stands.
  if (cell == "\u2014") return "\\(em";
  std::string out;
  bool bold = false;
  for (const char c : cell) {
    // Backticks switch bold on and off in turn and are dropped themselves: `a-b` in backticks
    // becomes \fBa\-b\fR.
    if (c == '`') {
      out += bold ? "\\fR" : "\\fB";
      bold = !bold;
    } else if (c == '-' || c == '\\') {
      out += c == '-' ? "\\-" : "\\e";
    } else {
      out.push_back(c);
    }
  }
  // Closes a span whose second backtick is missing, so that bold does not run on into the page.
  if (bold) out += "\\fR";
  return out;
}

// The README's table of spreadsheet functions as the page's list, each
// function a tagged paragraph: the command, what it gives, and the note.
std::string spreadsheetFunctions(const std::string& readme) {
  // The markers are found by their exact text, so rewording either one in the README makes this
  // throw.
  const auto start = readme.find("<!-- The spreadsheet functions:");
  const auto end = readme.find("<!-- End of the spreadsheet functions. -->");
  if (start == std::string::npos || end == std::string::npos)
    throw std::runtime_error("the README has no table of spreadsheet functions");
  std::istringstream lines(readme.substr(start, end - start));
  std::string roff;
  for (std::string line; std::getline(lines, line);) {
    // Keeps the table's body rows only; prose, the heading row and the rule under it are passed
    // over.
    if (!line.starts_with("| ") || line.starts_with("| Function") || line.starts_with("|---")) continue;
    std::vector<std::string> cells;
    // Starts behind the leading bar and takes the text up to each next one, so "| a | b | c | d |"
    // gives four cells. A bar inside a cell would split it and fail the count below.
    for (std::size_t at = 1; at < line.size();) {
      const std::size_t bar = line.find('|', at);
      if (bar == std::string::npos) break;
      std::string cell = line.substr(at, bar - at);
      // For a cell of blanks alone the search finds nothing and this erases everything. The next
      // line then adds 1 to npos, which wraps to 0, and erases nothing more.
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
      at = bar + 1;
    }
    if (cells.size() != 4) throw std::runtime_error("a row of the spreadsheet functions without four cells: " + line);
    roff += ".TP\n.B " + cells[0] + "\n";
    // A dash in the second cell means there is no command to show, so the note in the fourth cell
    // stands alone and the third is not used.
    if (cells[1] == "\u2014") {
      roff += roffCell(cells[3]) + ".\n";
      continue;
    }
    roff += roffCell(cells[1]) + "\ngives " + roffCell(cells[2]);
    roff += cells[3].empty() ? ".\n" : "; " + roffCell(cells[3]) + ".\n";
  }
  return roff;
}

// Replaces what lies between the page's two markers and keeps the markers, so the result can be
// processed again. A page without them comes back unchanged.
std::string withSpreadsheetFunctions(const std::string& page, const std::string& readme) {
  const std::string open = ".\\\" The spreadsheet functions, copied from the README's table by `make manual`.\n";
  const std::string close = ".\\\" End of the spreadsheet functions.\n";
  const auto start = page.find(open);
  const auto end = page.find(close);
  if (start == std::string::npos || end == std::string::npos || end < start) return page;
  return page.substr(0, start + open.size()) + spreadsheetFunctions(readme) + page.substr(end);
}

std::string completion(std::string_view shell) {
  const auto commands = pvns::cli::commandOutlines();
  if (shell == "bash") return pvns::cli::bashCompletion(commands);
  if (shell == "zsh") return pvns::cli::zshCompletion(commands);
  if (shell == "fish") return pvns::cli::fishCompletion(commands);
  throw std::invalid_argument("no completion for the shell '" + std::string(shell) + "': bash, zsh or fish");
}

// Returns the exit status: 0 for success, 1 for an outdated page and 2 for wrong arguments.
int run(const std::vector<std::string>& arguments) {
  if (arguments.size() >= 2 && arguments[0] == "--completion") {
    // Comes before the check of the other arguments, so an unknown shell is reported by its
    // exception and not by the usage text.
    const std::string script = completion(arguments[1]);
    if (arguments.size() == 4 && arguments[2] == "--output") {
      writeFile(arguments[3], script);
    } else if (arguments.size() == 2) {
      std::cout << script;
    } else {
      std::cerr << usage;
      return 2;
    }
    return 0;
  }
  if (arguments.size() == 2 && (arguments[0] == "--manual" || arguments[0] == "--check-manual")) {
    const std::string page = fileText(arguments[1]);
    // Goes up two levels: for a/man/page.1 the README is a/README.md.
    const std::filesystem::path readme = std::filesystem::path(arguments[1]).parent_path().parent_path() / "README.md";
    // Each step takes the page the one inside it returned: first the list of calculators, then the
    // batch synopsis, then the spreadsheet functions. Writing and checking share this text, so a
    // page just written passes the check.
    const std::string current = withSpreadsheetFunctions(
        pvns::cli::withManualBatchSynopsis(
            pvns::cli::withManualCommands(page, pvns::cli::manualCommands(pvns::cli::commandOutlines())),
            pvns::cli::manualBatchSynopsis()),
        fileText(readme.string()));
    if (arguments[0] == "--manual") {
      // An unchanged page is not written, which keeps its modification time.
      if (current != page) writeFile(arguments[1], current);
      return 0;
    }
    if (current == page) return 0;
    std::cerr << arguments[1]
              << ": its list of calculators or its batch synopsis differs from the declarations, or its spreadsheet "
                 "functions from the README's; `make manual` writes them anew\n";
    return 1;
  }
  std::cerr << usage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Skips the program's own name. Exceptions from any step end in the handler below with status
    // 1.
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    std::cerr << "command_docs: " << failure.what() << "\n";
    return 1;
  }
}
