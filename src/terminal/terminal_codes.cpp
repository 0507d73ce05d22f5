/*
 * Turns terminfo strings into bytes that can be sent, and reads two facts out of raw ones. For a
 * parameterised string the parameters go in first and the padding is expanded last; a plain string
 * needs only the second step. No state is kept between calls: speed and padding policy arrive each
 * time in the PaddingRule.
 */
#include "terminal/terminal_codes.h"

#include "terminal/terminfo_library.h"

namespace pvns {

std::string expandPadding(std::string_view capability, const PaddingRule& rule, int linesAffected) {
  std::string out;
  out.reserve(capability.size());
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] != '$' || i + 1 >= capability.size() || capability[i + 1] != '<') {
      out += capability[i];
      continue;
    }
    const std::size_t close = capability.find('>', i + 2);
    if (close == std::string_view::npos) {
      // Without a closing '>' only the '$' is copied here, and the rest follows as ordinary text.
      out += capability[i];
      continue;
    }
    // Milliseconds with at most one decimal, then "*" (per line affected)
    // and "/" (mandatory), in that order.
    const std::string_view inside = capability.substr(i + 2, close - i - 2);
    std::size_t at = 0;
    long tenths = 0;
    // The bound stops a long number from growing without limit; digits left over fail the check
    // for a fully read string below.
    while (at < inside.size() && inside[at] >= '0' && inside[at] <= '9' && tenths < 10000000)
      tenths = tenths * 10 + (inside[at++] - '0');
    const bool hasDigits = at > 0;
    tenths *= 10;
    if (at < inside.size() && inside[at] == '.') {
      ++at;
      if (at < inside.size() && inside[at] >= '0' && inside[at] <= '9') tenths += inside[at] - '0';
      while (at < inside.size() && inside[at] >= '0' && inside[at] <= '9') ++at;
    }
    const bool perLine = at < inside.size() && inside[at] == '*';
    if (perLine) ++at;
    const bool mandatory = at < inside.size() && inside[at] == '/';
    if (mandatory) ++at;
    if (!hasDigits || at != inside.size()) {  // not padding after all: the text stands as it is
      out += capability[i];
      continue;
    }
    i = close;
    if (perLine) tenths *= linesAffected;
    if (!(rule.delays || mandatory) || !rule.hasPadCharacter || rule.baud <= 0) continue;
    // baud / 10 characters a second; tenths / 10000 seconds.
    const long count = tenths * rule.baud / 100000L;
    out.append(static_cast<std::size_t>(count < 0 ? 0 : count), rule.padCharacter);
  }
  return out;
}

std::string withParameters(std::string_view pattern, const PaddingRule& rule, int first, int second) {
  if (pattern.empty()) return {};
  // The library call needs a terminated string, which a string_view does not promise.
  const std::string copy(pattern);
  const char* text = terminfo::withParameters(copy.c_str(), first, second);
  return text != nullptr ? expandPadding(text, rule) : std::string();
}

std::array<char, 128> lineDrawingCharacters(std::string_view acsc) {
  std::array<char, 128> map{};
  // Pairs such as "q-" set map['q'] to '-'. An odd last byte is ignored, and a later usable pair
  // for the same key wins.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto key = static_cast<unsigned char>(acsc[i]);
    const auto shown = static_cast<unsigned char>(acsc[i + 1]);
    if (key < 128 && shown >= 32 && shown < 127) map[key] = static_cast<char>(shown);
  }
  return map;
}

bool resetsColours(std::string_view exitAttributes) {
  return exitAttributes.find("\x1b[m") != std::string_view::npos ||
         exitAttributes.find("\x1b[0m") != std::string_view::npos;
}

}  // namespace pvns
