/*
 * Writes troff source for two generated stretches of the manual page and splices them in. The list
 * of calculators comes from the command outlines and the batch synopsis from the table of built-in
 * options; each is built as a string by one function and put between its marker lines by another,
 * so the caller carries the text from the first to the second. Names and descriptions are escaped
 * by roff before any troff markup is put around them, because markup that went through it would
 * print as plain text.
 */
#include "cli/manual_page.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "cli/built_in_options.h"
#include "cli/help.h"

namespace pvns::cli {

namespace {

// Text as troff prints it: a hyphen is "\-" (a minus sign would be another
// glyph), a backslash "\e".
std::string roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A hyphen gets its backslash here and is then appended below, so "a-b" becomes "a\-b". A
    // backslash is replaced whole, hence the continue.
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
  // Escaping comes first: the "\&" added below, which prints nothing, would itself be turned into
  // "\e&" by roff. ".5 a year" becomes "\&.5 a year".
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
      // Names are joined unescaped, since italic escapes the whole string once at the end.
      inOrder += (inOrder.empty() ? "" : " ") + input.name + (input.repeated ? "..." : "");
      continue;
    }
    std::string option = bold("--" + input.name);
    // A fixed list of values wins over a placeholder; an input with neither shows as a bare
    // option.
    if (!input.values.empty()) {
      std::string values;
      // troff's "\:" lets it break a long list after a bar.
      for (const std::string& value : input.values) values += (values.empty() ? "" : "|\\:") + bold(value);
      option += " " + values;
    } else if (!input.placeholder.empty()) {
      option += " " + italic(input.placeholder);
    }
    if (input.repeated) option += "...";
    // The dots are already in `option`, so the brackets of an optional one enclose them too.
    byName += input.required ? " " + option : " [" + option + "]";
  }
  // Both parts bring their own leading blank, so the result can follow the command's name
  // directly.
  return (inOrder.empty() ? "" : " " + italic(inOrder)) + byName;
}

// .TP takes the next line as the tag and what follows as its paragraph, so name and synopsis must
// stay on one line.
std::string entry(const CommandOutline& command) {
  return ".TP\n" + bold(command.name) + synopsis(command) + "\n" + textLine(sentence(command.description));
}

}  // namespace

std::string manualCommands(const std::vector<CommandOutline>& commands) {
  std::vector<const CommandOutline*> ordered;
  for (const CommandOutline& command : commands) ordered.push_back(&command);
  // Sorting pointers leaves the caller's list alone, and a stable partition keeps the given order
  // within both groups: A (binary64), B, C come out as B, C, A.
  std::stable_partition(ordered.begin(), ordered.end(), [](const CommandOutline* c) { return !c->binary64; });
  // Left-aligned: a synopsis holds lists too long to adjust to the margins.
  std::string out = ".na\n";
  bool binary64 = false;
  for (const CommandOutline* command : ordered) {
    // Written once, before the first binary64 command. This relies on the partition above: a
    // classic command after it would stand under the wrong heading.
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

namespace {

// Both marker lines stay in the page, so the result can be spliced again. `text` must end with a
// line break, or the end marker would join its last line.
std::string withGenerated(std::string_view page, std::string_view startLine, std::string_view endLine,
                          std::string_view text, std::string_view what) {
  const std::size_t start = page.find(startLine);
  const std::size_t end = page.find(endLine);
  // With the markers in reverse order the two substrings would overlap and repeat part of the
  // page.
  if (start == std::string_view::npos || end == std::string_view::npos || end < start)
    throw std::invalid_argument("the manual page has no lines that mark its generated " + std::string(what));
  const std::size_t from = start + startLine.size();
  return std::string(page.substr(0, from)) + std::string(text) + std::string(page.substr(end));
}

std::string lowered(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for a negative char, hence the cast to unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string withManualCommands(std::string_view page, std::string_view commands) {
  return withGenerated(page, manualCommandsStart, manualCommandsEnd, commands, "list of calculators");
}

std::string manualBatchSynopsis() {
  std::string out = ".B pvns\n.I name\n";
  for (const BuiltInOption& option : builtInOptions) {
    if (option.place != BuiltInPlace::calculator || option.what == BuiltIn::help) continue;
    const std::string value = lowered(option.placeholder);
    if (option.what == BuiltIn::batch) {
      // .RI alternates roman and italic and joins its arguments, giving roman brackets around an
      // italic value.
      out += ".B " + roff("--" + std::string(option.name)) + "\n.RI [ " + value + " ]\n";
    } else {
      // The bracket opened on the .RB line is closed on the .IR line, so the two lines belong
      // together.
      out += ".RB [ " + roff("--" + std::string(option.name)) + "\n.IR " + value + " " +
             (option.repeated ? "..." : "") + "]\n";
    }
  }
  return out + ".RB [ \\-\\- \\fIoption\\fP\n.IR value ...]\n";
}

std::string withManualBatchSynopsis(std::string_view page, std::string_view synopsis) {
  return withGenerated(page, manualBatchStart, manualBatchEnd, synopsis, "batch synopsis");
}

}  // namespace pvns::cli
