#pragma once

// The PC's sixteen text colours on whatever colours a terminal offers. Pure:
// the terminal side asks, this side decides.

#include <array>
#include <cstdint>

namespace pvns {

// The classic PC text colours, 0xRRGGBB, in the PC's order (1 blue, 4 red,
// 6 brown, 14 yellow), which is not the ANSI order.
inline constexpr std::array<std::uint32_t, 16> pcColourRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

enum class ColourDepth {
  none,       // monochrome
  eight,      // bold stands in for the bright half
  sixteen,    // the terminal's own sixteen
  palette256  // the xterm palette's fixed entries, 16-255
};

ColourDepth colourDepthFor(int colours);

// The terminal colour numbers for a PC foreground 0-15 on a PC background 0-7.
struct TerminalColours {
  short foreground = 0;
  short background = 0;
  bool bold = false;
  bool reverse = false;  // a monochrome terminal's stand-in for a coloured background
  friend bool operator==(const TerminalColours&, const TerminalColours&) = default;
};

TerminalColours terminalColours(ColourDepth depth, int pcForeground, int pcBackground);

// The ANSI number of a PC colour 0-15.
int ansiColour(int pcColour);
// The entry of the 256-colour palette's fixed part (16-255: the 6x6x6 cube
// and the grey ramp) nearest to a colour; the first sixteen are left out
// because every terminal theme redefines them.
int nearestPaletteEntry(std::uint32_t rgb);
std::uint32_t paletteRgb(int entry);

}  // namespace pvns
