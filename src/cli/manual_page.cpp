#include "cli/manual_page.h"

#include <algorithm>
#include <stdexcept>

#include "cli/help.h"

namespace pvns::cli {

namespace {

// Text as troff prints it: a hyphen is "\-" (a minus sign would be another
// glyph), a backslash "\e".
std::string roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') out += '\\';
    if (c == '\\') {
      out += "\\e";
      continue;
    }
    out += c;
  }
  return out;
}

// A line of text that troff cannot take for a request.
std::string textLine(std::string_view text) {
  const std::string line = roff(text);
  return (line.starts_with('.') || line.starts_with('\'') ? "\\&" : "") + line + "\n";
}

std::string bold(std::string_view text) { return "\\fB" + roff(text) + "\\fR"; }
std::string italic(std::string_view text) { return "\\fI" + roff(text) + "\\fR"; }

// The values given in order, then the options given only by name.
std::string synopsis(const CommandOutline& command) {
  std::string inOrder;
  std::string byName;
  for (const InputOutline& input : command.inputs) {
    if (input.inOrder) {
      inOrder += (inOrder.empty() ? "" : " ") + input.name + (input.repeated ? "..." : "");
      continue;
    }
    std::string option = bold("--" + input.name);
    if (!input.values.empty()) {
      std::string values;
      // troff's "\:" lets it break a long list after a bar.
      for (const std::string& value : input.values) values += (values.empty() ? "" : "|\\:") + bold(value);
      option += " " + values;
    } else if (!input.placeholder.empty()) {
      option += " " + italic(input.placeholder);
    }
    if (input.repeated) option += "...";
    byName += input.required ? " " + option : " [" + option + "]";
  }
  return (inOrder.empty() ? "" : " " + italic(inOrder)) + byName;
}

std::string entry(const CommandOutline& command) {
  return ".TP\n" + bold(command.name) + synopsis(command) + "\n" + textLine(sentence(command.description));
}

}  // namespace

std::string manualCommands(const std::vector<CommandOutline>& commands) {
  std::vector<const CommandOutline*> ordered;
  for (const CommandOutline& command : commands) ordered.push_back(&command);
  std::stable_partition(ordered.begin(), ordered.end(), [](const CommandOutline* c) { return !c->binary64; });
  // Left-aligned: a synopsis holds lists too long to adjust to the margins.
  std::string out = ".na\n";
  bool binary64 = false;
  for (const CommandOutline* command : ordered) {
    if (command->binary64 && !binary64) {
      binary64 = true;
      out +=
          ".PP\n"
          "Beyond the classic screens, computed in binary64 with money rounded to cents\n"
          "(see each one's\n"
          ".BR \\-\\-help ):\n";
    }
    out += entry(*command);
  }
  return out + ".ad\n";
}

std::string withManualCommands(std::string_view page, std::string_view commands) {
  const std::size_t start = page.find(manualCommandsStart);
  const std::size_t end = page.find(manualCommandsEnd);
  if (start == std::string_view::npos || end == std::string_view::npos || end < start)
    throw std::invalid_argument("the manual page has no lines that mark its generated list of calculators");
  const std::size_t from = start + manualCommandsStart.size();
  return std::string(page.substr(0, from)) + std::string(commands) + std::string(page.substr(end));
}

}  // namespace pvns::cli
