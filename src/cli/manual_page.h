#pragma once

// The manual page's list of calculators, written from the outline of the
// command line: each one's name, how its inputs are given and what it works
// out. The page holds it between two comment lines; the rest is prose.

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_outline.h"

namespace pvns::cli {

// The list as troff lines (.TP entries), ending with a line break.
std::string manualCommands(const std::vector<CommandOutline>& commands);

// `page` with the lines between its two marker lines replaced by `commands`;
// std::invalid_argument when the page lacks them.
std::string withManualCommands(std::string_view page, std::string_view commands);

// The synopsis of a batch, its built-in options as the one table declares them.
std::string manualBatchSynopsis();
// `page` with the lines between the batch synopsis's marker lines replaced by
// `synopsis`; std::invalid_argument when the page lacks them.
std::string withManualBatchSynopsis(std::string_view page, std::string_view synopsis);
inline constexpr std::string_view manualBatchStart =
    ".\\\" A batch's synopsis, generated from the built-in options by `make manual`.\n";
inline constexpr std::string_view manualBatchEnd = ".\\\" End of the batch's synopsis.\n";
inline constexpr std::string_view manualCommandsStart =
    ".\\\" The calculators, generated from their declarations by `make manual`.\n";
inline constexpr std::string_view manualCommandsEnd = ".\\\" End of the generated calculators.\n";

}  // namespace pvns::cli
