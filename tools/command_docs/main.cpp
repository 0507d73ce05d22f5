// Writes what is generated from the calculators' declarations: the shells'
// completion scripts, and the manual page's list of calculators.
//
//   command_docs --completion bash|zsh|fish [--output FILE]
//   command_docs --manual FILE           rewrites the page's generated list
//   command_docs --check-manual FILE     exits 1 if that list is out of date

#include <cstdio>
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
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string completion(std::string_view shell) {
  const auto commands = pvns::cli::commandOutlines();
  if (shell == "bash") return pvns::cli::bashCompletion(commands);
  if (shell == "zsh") return pvns::cli::zshCompletion(commands);
  if (shell == "fish") return pvns::cli::fishCompletion(commands);
  throw std::invalid_argument("no completion for the shell '" + std::string(shell) + "': bash, zsh or fish");
}

int run(const std::vector<std::string>& arguments) {
  if (arguments.size() >= 2 && arguments[0] == "--completion") {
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
    const std::string current =
        pvns::cli::withManualCommands(page, pvns::cli::manualCommands(pvns::cli::commandOutlines()));
    if (arguments[0] == "--manual") {
      if (current != page) writeFile(arguments[1], current);
      return 0;
    }
    if (current == page) return 0;
    std::cerr << arguments[1]
              << ": its list of calculators differs from their declarations; `make manual` writes it anew\n";
    return 1;
  }
  std::cerr << usage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    std::cerr << "command_docs: " << failure.what() << "\n";
    return 1;
  }
}
