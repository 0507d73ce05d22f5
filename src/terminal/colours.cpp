/*
 * Turns a PC foreground and background into the colour numbers and attributes a terminal needs,
 * according to how many colours it has. terminalColours masks both inputs, then looks up the
 * nearest palette entry, reorders the number for ANSI, or falls back on bold and reverse. The only
 * state kept is the lookup table, built on the first 256-colour call.
 */
#include "terminal/colours.h"

namespace pvns {

namespace {

constexpr int cubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFFu); }

long distance(std::uint32_t a, std::uint32_t b) {
  long sum = 0;
  for (int shift : {16, 8, 0}) {
    const long d = channel(a, shift) - channel(b, shift);
    sum += d * d;
  }
  return sum;
}

}  // namespace

ColourDepth colourDepthFor(int colours) {
  if (colours >= 256) return ColourDepth::palette256;
  if (colours >= 16) return ColourDepth::sixteen;
  if (colours >= 8) return ColourDepth::eight;
  return ColourDepth::none;
}

int ansiColour(int pcColour) {
  // PC blue-green-red bits against ANSI red-green-blue.
  static constexpr int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // The bright bit is carried over unchanged: PC 12, light red, becomes order[4] + 8, which is 9.
  return order[pcColour & 7] + (pcColour & 8);
}

std::uint32_t paletteRgb(int entry) {
  if (entry >= 232) {
    const auto grey = static_cast<std::uint32_t>(8 + 10 * (entry - 232));
    return grey << 16 | grey << 8 | grey;
  }
  // Entries below 16 would make this negative and index outside cubeLevels, so callers must stay
  // within 16-255. Entry 196 gives 180, levels 5, 0 and 0, and so 0xFF0000.
  const int cube = entry - 16;
  const auto r = static_cast<std::uint32_t>(cubeLevels[cube / 36]);
  const auto g = static_cast<std::uint32_t>(cubeLevels[cube / 6 % 6]);
  const auto b = static_cast<std::uint32_t>(cubeLevels[cube % 6]);
  return r << 16 | g << 8 | b;
}

int nearestPaletteEntry(std::uint32_t rgb) {
  int best = 16;
  for (int entry = 17; entry < 256; ++entry)
    if (distance(paletteRgb(entry), rgb) < distance(paletteRgb(best), rgb)) best = entry;
  return best;
}

TerminalColours terminalColours(ColourDepth depth, int pcForeground, int pcBackground) {
  const int fg = pcForeground & 15;
  const int bg = pcBackground & 7;
  switch (depth) {
    case ColourDepth::palette256: {
      // Searched once: this runs for every cell of every update.
      static const std::array<short, 16> nearest = [] {
        std::array<short, 16> entries{};
        for (std::size_t pc = 0; pc < entries.size(); ++pc)
          entries[pc] = static_cast<short>(nearestPaletteEntry(pcColourRgb[pc]));
        return entries;
      }();
      return {nearest[static_cast<std::size_t>(fg)], nearest[static_cast<std::size_t>(bg)], false};
    }
    case ColourDepth::sixteen: return {static_cast<short>(ansiColour(fg)), static_cast<short>(ansiColour(bg)), false};
    case ColourDepth::eight:
      return {static_cast<short>(ansiColour(fg & 7)), static_cast<short>(ansiColour(bg)), fg >= 8};
    case ColourDepth::none: break;
  }
  return {0, 0, fg >= 8, bg != 0};
}

}  // namespace pvns
