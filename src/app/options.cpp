/*
 * Decides from the command line whether the program answers in text or goes on to the full screen.
 * handleArguments looks at the first argument: an option goes to the long or short option reader,
 * anything else goes to the command runner with all that follows it. Both option readers end in
 * answer, which writes help or version text to out, or in usageError, which writes to err. The int
 * that comes back is the exit status, and an empty optional means full screen.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "app/title_screen.h"
#include "numbers/quoted_text.h"

namespace pvns {
namespace {

// The usage text is kept in pieces so that helpText can put the runner's own usage lines, or
// commandUsageLine when there are none, between this line and the rest.
constexpr std::string_view usageFirstLine = "Usage: pvns [OPTION]\n";
constexpr std::string_view commandUsageLine = "  or:  pvns NAME [ARGUMENT]...\n";

constexpr std::string_view usageMiddle =
    "Parvensa, a full-screen finance calculator for an 80 x 25 terminal.\n"
    "\n"
    "Started without arguments it runs full screen; Escape in any field ends it.\n"
    "F1 (or Alt+1) on the main menu shows the accounting ratio reference card.\n"
    "\n"
    "pvns NAME runs the calculator NAME without the screen and prints its result:\n"
    "'pvns list' names them all, 'pvns NAME --help' tells how to use one.\n";

constexpr std::string_view usageEnd =
    "\n"
    "  -h, --help     display this help and exit\n"
    "  -V, --version  output version information and exit\n"
    "\n"
    "Exit status: 0 if all went well, 1 if the terminal could not be used or a\n"
    "calculation was refused, 2 for a usage error.\n"
    "The manual page, pvns(1), tells the whole story.\n";

std::string versionLines() {
  std::string text = "pvns ";
  text.append(versionText)
      .append(
          "\n"
          "Copyright (c) 2026 the Parvensa authors\n"
          "License MIT: <https://opensource.org/licenses/MIT>\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n");
  return text;
}

enum class Request { help, version };

struct LongOption {
  std::string_view name;
  Request request;
};
constexpr std::array longOptions{LongOption{"help", Request::help}, LongOption{"version", Request::version}};

int usageError(const CommandLine& commandLine, const std::string& problem) {
  std::fprintf(commandLine.err, "pvns: %s\nTry 'pvns --help' for more information.\n", problem.c_str());
  return 2;
}

// A text nobody received is a failure: a full disk, a closed or broken
// standard output.
int writeAnswer(const CommandLine& commandLine, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), commandLine.out) == text.size();
  // The stream may be buffered, so fwrite can succeed while the text has not yet reached the disk
  // or pipe. Flushing here brings such a failure out while the exit status can still report it.
  if (written && std::fflush(commandLine.out) == 0 && std::ferror(commandLine.out) == 0) return 0;
  // errno is saved first because the fprintf below may change it.
  const int error = errno;
  std::fprintf(commandLine.err, "pvns: write error: %s\n", std::strerror(error));
  return 1;
}

std::string helpText(const CommandLine& commandLine) {
  std::string text(usageFirstLine);
  text.append(commandLine.commandUsage.empty() ? commandUsageLine : commandLine.commandUsage)
      .append(usageMiddle)
      .append(usageEnd);
  return text;
}

int answer(const CommandLine& commandLine, Request request) {
  return writeAnswer(commandLine, request == Request::help ? helpText(commandLine) : versionLines());
}

// `--name`, `--name=value`, or any unambiguous start of a name, as getopt_long
// takes them.
int answerLongOption(const CommandLine& commandLine, std::string_view argument) {
  // The caller has checked the leading "--", so substr(2) stays in range. For "--help=x" the '='
  // is at 6 and the length is 4, giving "help"; without '=' the length is huge and substr cuts it
  // at the end of the argument.
  const std::string_view spelled = argument.substr(2, argument.find('=') - 2);
  const bool hasValue = argument.find('=') != std::string_view::npos;
  const auto exact = std::find_if(longOptions.begin(), longOptions.end(),
                                  [&](const LongOption& option) { return option.name == spelled; });
  const LongOption* chosen = exact != longOptions.end() ? &*exact : nullptr;
  // An exact name wins before any shortened one is tried. The empty spelling of "--=x" is kept out
  // because every name starts with an empty string; it ends as unrecognized, not as ambiguous.
  if (chosen == nullptr && !spelled.empty()) {
    for (const LongOption& option : longOptions) {
      if (!option.name.starts_with(spelled)) continue;
      if (chosen != nullptr) {
        return usageError(commandLine, "option " + quotedText(argument) + " is ambiguous");
      }
      chosen = &option;
    }
  }
  if (chosen == nullptr) return usageError(commandLine, "unrecognized option " + quotedText(argument));
  // The value is refused only once the option is known, so "--ver=1" is reported under its full
  // name, '--version'.
  if (hasValue) {
    return usageError(commandLine, "option '--" + std::string(chosen->name) + "' doesn't allow an argument");
  }
  return answer(commandLine, chosen->request);
}

// `-h`, `-V`; in a cluster such as `-hV` the first letter is answered, as
// getopt answers it before it reads on.
int answerShortOption(const CommandLine& commandLine, std::string_view argument) {
  // The caller passes only arguments longer than one character, so index 1 exists.
  switch (argument[1]) {
    case 'h': return answer(commandLine, Request::help);
    case 'V': return answer(commandLine, Request::version);
    default: return usageError(commandLine, "invalid option -- " + quotedText(argument.substr(1, 1)));
  }
}

}  // namespace

std::optional<int> handleArguments(std::span<const std::string_view> arguments, const CommandLine& commandLine) {
  std::size_t first = 0;
  // The body runs at most once, since each path through it returns or breaks. After "--" the next
  // argument is a command even if it starts with a dash, and a lone "-" is also taken as a command
  // name.
  for (; first < arguments.size(); ++first) {
    const std::string_view argument = arguments[first];
    if (argument == "--") {
      ++first;
      break;
    }
    if (argument.starts_with("--")) return answerLongOption(commandLine, argument);
    if (argument.size() > 1 && argument.starts_with('-')) return answerShortOption(commandLine, argument);
    break;  // the name of a command: it and everything after it are the command's
  }
  const std::span<const std::string_view> command = arguments.subspan(first);
  // Both an empty command line and a lone "--" end up here and start the full screen.
  if (command.empty()) return std::nullopt;
  if (!commandLine.runCommands) return usageError(commandLine, "unknown command " + quotedText(command[0]));
  return commandLine.runCommands(command);
}

}  // namespace pvns
