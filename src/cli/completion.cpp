#include "cli/completion.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "cli/built_in_options.h"

namespace pvns::cli {

namespace {

// One option as the shells offer it, --format and --help among them.
struct Offered {
  std::string name;  // without "--"
  std::string meaning;
  bool valued = false;
  std::string placeholder;
  std::vector<std::string> values;
  bool repeated = false;
  bool fileAfter = false;  // a file follows: its value (--flows), or after a flag (--batch)
};

// Names and values go into the scripts unquoted (case patterns, word lists):
// only letters, digits, points and hyphens, as every name of ours is spelled.
const std::string& plainWord(const std::string& word) {
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
  if (!plain || word.starts_with('-')) throw std::invalid_argument("no plain word for a completion: " + word);
  return word;
}

std::vector<Offered> offeredOptions(const CommandOutline& command) {
  std::vector<Offered> options;
  for (const InputOutline& input : command.inputs) {
    for (const std::string& value : input.values) plainWord(value);
    options.push_back({plainWord(input.name), input.meaning, !input.placeholder.empty(), input.placeholder,
                       input.values, input.repeated, input.file});
  }
  for (const BuiltInOption& builtIn : builtInOptions) {
    if (builtIn.place != BuiltInPlace::calculator) continue;
    const bool batchOnly = builtIn.what == BuiltIn::batch || builtIn.onlyInBatch;
    if ((batchOnly && !command.batches) || (builtIn.what == BuiltIn::format && !command.formats)) continue;
    // --batch's file is a word of its own as often as after "=".
    const bool file = builtIn.what == BuiltIn::batch;
    options.push_back({std::string(builtIn.name), std::string(builtIn.meaning), !builtIn.placeholder.empty() && !file,
                       std::string(builtIn.placeholder),
                       std::vector<std::string>(builtIn.values.begin(), builtIn.values.end()), builtIn.repeated, file});
  }
  return options;
}

std::string joined(const std::vector<std::string>& words, std::string_view prefix = {}) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + std::string(prefix) + word;
  return out;
}

// Text inside single quotes, for bash, zsh and fish alike.
std::string singleQuoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
    }
  }
  return out + "'";
}

// The program's own options, before any calculator's name.
std::vector<const BuiltInOption*> programOptions() {
  std::vector<const BuiltInOption*> options;
  for (const BuiltInOption& builtIn : builtInOptions)
    if (builtIn.place == BuiltInPlace::program) options.push_back(&builtIn);
  return options;
}

constexpr std::string_view generatedNote = "generated from the calculators' declarations; do not edit.";

}  // namespace

std::string bashCompletion(const std::vector<CommandOutline>& commands) {
  std::vector<std::string> ownOptions;
  for (const BuiltInOption* option : programOptions()) ownOptions.push_back("--" + std::string(option->name));
  std::vector<std::string> names;
  std::string options;
  // One case arm per value list, for all the options that take it.
  std::vector<std::pair<std::vector<std::string>, std::string>> valueArms;
  for (const CommandOutline& command : commands) {
    names.push_back(plainWord(command.name));
    std::vector<std::string> withValue;
    std::vector<std::string> without;
    std::vector<std::string> again;
    std::vector<std::string> files;
    for (const Offered& option : offeredOptions(command)) {
      (option.valued ? withValue : without).push_back(option.name);
      if (option.repeated) again.push_back(option.name);
      if (option.fileAfter) files.push_back(option.name);
      if (option.values.empty()) continue;
      const std::string pattern = "'" + command.name + " --" + option.name + "'";
      const auto arm = std::find_if(valueArms.begin(), valueArms.end(),
                                    [&](const auto& known) { return known.first == option.values; });
      if (arm == valueArms.end()) {
        valueArms.emplace_back(option.values, pattern);
      } else {
        arm->second += " | \\\n      " + pattern;
      }
    }
    options += "    " + command.name + ") valued='" + joined(withValue, "--") + "' flags='" + joined(without, "--") +
               "'" + (again.empty() ? "" : " repeated='" + joined(again, "--") + "'") +
               (files.empty() ? "" : " files='" + joined(files, "--") + "'") + " ;;\n";
  }
  std::string values;
  for (const auto& [words, patterns] : valueArms) values += "    " + patterns + ") echo '" + joined(words) + "' ;;\n";
  return "# bash completion for pvns, " + std::string(generatedNote) +
         "\n"
         "\n"
         "# A command's options that take a value, those that take none, those given\n"
         "# once a value, and those a file may follow, as $valued, $flags, $repeated\n"
         "# and $files.\n"
         "_pvns_options() {\n"
         "  valued= flags= repeated= files=\n"
         "  case $1 in\n" +
         options +
         "  esac\n"
         "}\n"
         "# The only values an option takes; nothing where it takes any.\n"
         "_pvns_values() {\n"
         "  case \"$1 $2\" in\n" +
         values +
         "  esac\n"
         "}\n"
         "\n"
         "# The option of command $1 that $2 names, whole or by an unambiguous start.\n"
         "_pvns_option() {\n"
         "  local option match= valued flags repeated files\n"
         "  _pvns_options \"$1\"\n"
         "  for option in $valued $flags; do\n"
         "    [[ $option == \"$2\" ]] && { echo \"$option\"; return; }\n"
         "  done\n"
         "  for option in $valued $flags; do\n"
         "    [[ $option == \"$2\"* ]] || continue\n"
         "    [[ -n $match ]] && return\n"
         "    match=$option\n"
         "  done\n"
         "  echo \"$match\"\n"
         "}\n"
         "\n"
         "_pvns() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} at=1 option= prefix= i valued flags repeated files batch=\n"
         "  COMPREPLY=()\n"
         "  # The calculator's name comes first, or after a \"--\" that ends the program's options.\n"
         "  [[ ${COMP_WORDS[1]-} == -- ]] && ((COMP_CWORD > 1)) && at=2\n"
         "  if ((COMP_CWORD == at)); then\n"
         "    if [[ $at == 1 && $cur == -* ]]; then\n"
         "      COMPREPLY=($(compgen -W '" +
         joined(ownOptions) +
         "' -- \"$cur\"))\n"
         "    else\n"
         "      COMPREPLY=($(compgen -W '" +
         joined(names) +
         "' -- \"$cur\"))\n"
         "    fi\n"
         "    return\n"
         "  fi\n"
         "  # --help and --version take the whole command line.\n"
         "  ((COMP_CWORD > at)) || return\n"
         "  [[ ${COMP_WORDS[1]} == -?* && ${COMP_WORDS[1]} != -- ]] && return\n"
         "  local command=${COMP_WORDS[at]}\n"
         "  _pvns_options \"$command\"\n"
         "  for ((i = at + 1; i < COMP_CWORD; i++)); do\n"
         "    [[ ${COMP_WORDS[i]} == -- ]] && return\n"
         "    [[ ${COMP_WORDS[i]} == --batch || ${COMP_WORDS[i]} == --batch=* ]] && batch=yes\n"
         "  done\n"
         "  # A value after --option, --option=, or --option = where bash breaks words at \"=\".\n"
         "  if [[ $cur == = && ${COMP_WORDS[COMP_CWORD - 1]} == --?* ]]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD - 1]} cur=\n"
         "  elif [[ ${COMP_WORDS[COMP_CWORD - 1]} == = ]] && ((COMP_CWORD - 2 > at)) &&\n"
         "    [[ ${COMP_WORDS[COMP_CWORD - 2]} == --?* ]]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD - 2]}\n"
         "  elif [[ $cur == --?*=* ]]; then\n"
         "    option=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}\n"
         "  elif ((COMP_CWORD - 1 > at)) && [[ ${COMP_WORDS[COMP_CWORD - 1]} == --?* ]]; then\n"
         "    option=$(_pvns_option \"$command\" \"${COMP_WORDS[COMP_CWORD - 1]}\")\n"
         "    [[ \" $valued $files \" == *\" $option \"* ]] || option=\n"
         "  fi\n"
         "  if [[ -n $option ]]; then\n"
         "    option=$(_pvns_option \"$command\" \"$option\")\n"
         "    [[ -n $option ]] || return\n"
         "    if [[ \" $files \" == *\" $option \"* ]]; then\n"
         "      [[ $cur == -* ]] || { compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -P \"$prefix\" -- "
         "\"$cur\")); return; }\n"
         "    else\n"
         "      local words\n"
         "      words=$(_pvns_values \"$command\" \"$option\")\n"
         "      [[ $option == --format && -n $batch ]] && words='" +
         joined(batchFormatNames()) +
         "'\n"
         "      COMPREPLY=($(compgen -P \"$prefix\" -W \"$words\" -- \"$cur\"))\n"
         "      return\n"
         "    fi\n"
         "  fi\n"
         "  # The options not given yet, and those given once a value.\n"
         "  if [[ $cur == -* ]]; then\n"
         "    local offered= word given\n"
         "    for option in $valued $flags; do\n"
         "      given=\n"
         "      if [[ \" $repeated \" != *\" $option \"* ]]; then\n"
         "        for word in \"${COMP_WORDS[@]:at+1:COMP_CWORD-at-1}\"; do\n"
         "          [[ $word == \"$option\" || $word == \"$option=\"* ]] && given=yes\n"
         "        done\n"
         "      fi\n"
         "      [[ -n $given ]] || offered+=\" $option\"\n"
         "    done\n"
         "    COMPREPLY=($(compgen -W \"$offered\" -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "complete -F _pvns pvns\n";
}

std::string zshCompletion(const std::vector<CommandOutline>& commands) {
  // Inside an option's [description]: brackets quoted; in a message, colons.
  const auto described = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c == '[' || c == ']' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  };
  const auto message = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c == ':' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  };
  std::string zshOwnOptions;
  for (const BuiltInOption* option : programOptions())
    zshOwnOptions += "    '(- *)'{-" + std::string(1, option->shortName) + ",--" + std::string(option->name) + "}'[" +
                     described(option->meaning) + "]' \\\n";
  std::string list;
  std::string perCommand;
  for (const CommandOutline& command : commands) {
    list += "    " + singleQuoted(plainWord(command.name) + ":" + command.description) + "\n";
    std::string arguments;
    for (const Offered& option : offeredOptions(command)) {
      std::string argument;
      if (option.name == "help") {
        argument = "(- *)--help[" + described(option.meaning) + "]";
      } else {
        argument = std::string(option.repeated ? "*" : "") + "--" + option.name +
                   (option.valued || option.fileAfter ? "=" : "") + "[" + described(option.meaning) + "]";
        if (option.fileAfter) {
          argument += option.valued ? ":" + message(option.placeholder) + ":_files" : "::file:_files";
        } else if (option.name == "format") {
          argument += ":" + message(option.placeholder) + ":_pvns_formats";
        } else if (option.valued) {
          argument += ":" + message(option.placeholder) + ":" +
                      (option.values.empty() ? std::string(" ") : "(" + joined(option.values) + ")");
        }
      }
      arguments += " \\\n            " + singleQuoted(argument);
    }
    const bool inOrder = std::any_of(command.inputs.begin(), command.inputs.end(),
                                     [](const InputOutline& input) { return input.inOrder; });
    if (inOrder) arguments += " \\\n            '*:value: '";
    perCommand += "        " + command.name + ")\n          _arguments -S" + arguments + " && ret=0\n          ;;\n";
  }
  return "#compdef pvns\n"
         "# zsh completion for pvns, " +
         std::string(generatedNote) +
         "\n"
         "\n"
         "# --format's values, which are others in a batch.\n"
         "_pvns_formats() {\n"
         "  if (( ${words[(I)--batch(|=*)]} )); then\n"
         "    compadd -- " +
         joined(batchFormatNames()) +
         "\n"
         "  else\n"
         "    compadd -- " +
         joined(formatNames()) +
         "\n"
         "  fi\n"
         "}\n"
         "\n"
         "_pvns() {\n"
         "  local curcontext=$curcontext state line ret=1\n"
         "  local -a commands\n"
         "  commands=(\n" +
         list +
         "  )\n"
         "  _arguments -C \\\n" +
         zshOwnOptions +
         "    '1:calculator:->command' \\\n"
         "    '*::argument:->argument' && ret=0\n"
         "  case $state in\n"
         "    command)\n"
         "      _describe -t commands calculator commands && ret=0\n"
         "      ;;\n"
         "    argument)\n"
         "      curcontext=${curcontext%:*:*}:pvns-$words[1]:\n"
         "      case $words[1] in\n" +
         perCommand +
         "      esac\n"
         "      ;;\n"
         "  esac\n"
         "  return ret\n"
         "}\n"
         "\n"
         "# Autoloaded from $fpath, this file is the function; sourced, it registers it.\n"
         "if [[ $funcstack[1] == _pvns ]]; then\n"
         "  _pvns \"$@\"\n"
         "else\n"
         "  compdef _pvns pvns\n"
         "fi\n";
}

std::string fishCompletion(const std::vector<CommandOutline>& commands) {
  // fish reads \ and ' inside single quotes as escapes.
  const auto quoted = [](std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
      if (c == '\\' || c == '\'') out += '\\';
      out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
    }
    return out + "'";
  };
  std::string out = "# fish completion for pvns, " + std::string(generatedNote) +
                    "\n"
                    "\n"
                    "complete -c pvns -f\n"
                    "\n"
                    "# --format's values, which are others in a batch.\n"
                    "function __pvns_formats\n"
                    "    if __fish_contains_opt batch\n"
                    "        printf '%s\\n' " +
                    joined(batchFormatNames()) +
                    "\n"
                    "    else\n"
                    "        printf '%s\\n' " +
                    joined(formatNames()) +
                    "\n"
                    "    end\n"
                    "end\n"
                    "\n";
  for (const BuiltInOption* option : programOptions())
    out += "complete -c pvns -n __fish_use_subcommand -s " + std::string(1, option->shortName) + " -l " +
           std::string(option->name) + " -d " + quoted(option->meaning) + "\n";
  for (const CommandOutline& command : commands)
    out += "complete -c pvns -n __fish_use_subcommand -a " + plainWord(command.name) + " -d " +
           quoted(command.description) + "\n";
  for (const CommandOutline& command : commands) {
    out += "\n";
    const std::string when = "-n '__fish_seen_subcommand_from " + command.name + "'";
    for (const Offered& option : offeredOptions(command)) {
      out += "complete -c pvns " + when + " -l " + option.name;
      if (option.valued) out += option.fileAfter ? " -r -F" : " -x";
      if (option.name == "format") {
        out += " -a '(__pvns_formats)'";
      } else if (!option.values.empty()) {
        out += " -a '" + joined(option.values) + "'";
      }
      out += " -d " + quoted(option.meaning) + "\n";
      // After the flag, files, as arguments of its own.
      if (option.fileAfter && !option.valued)
        out += "complete -c pvns -n '__fish_seen_subcommand_from " + command.name + "; and __fish_contains_opt " +
               option.name + "' -F\n";
    }
  }
  return out;
}

}  // namespace pvns::cli
