#pragma once

// The shells' completion scripts for pvns, written from the outline of its
// command line: the calculators' names, each one's options and the values of
// those that take only a few, --format's among them.

#include <string>
#include <vector>

#include "cli/command_outline.h"

namespace pvns::cli {

// For bash-completion's completions folder, or `source`: defines _pvns and
// registers it for pvns.
std::string bashCompletion(const std::vector<CommandOutline>& commands);
// For a folder of zsh's $fpath (_pvns), or `source` after compinit.
std::string zshCompletion(const std::vector<CommandOutline>& commands);
// For fish's vendor_completions.d (pvns.fish), or `source`.
std::string fishCompletion(const std::vector<CommandOutline>& commands);

}  // namespace pvns::cli
