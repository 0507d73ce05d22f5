/*
 * Builds the escaped forms of outside text. Two of them, quotedText and escapedText, share
 * appendEscaped, which walks the bytes once, keeps well-formed printable UTF-8 whole and turns the
 * rest into escapes; a flag picks the message or the file-field rules. The CSV and JSON writers do
 * not go through it and scan for their own special characters. Those two append to the caller's
 * string, so a row or document can grow in one buffer, and csvField and jsonString wrap them for a
 * single value.
 */
#include "numbers/quoted_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace pvns {
namespace {

// Three digits are written even for small values, so a digit that follows in the text cannot be
// read as part of the escape: 0x1B gives \033.
void appendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + ((byte >> 6) & 7));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

// The length of the well-formed UTF-8 sequence that starts text[at], or 0.
// Overlong forms, surrogates and values beyond U+10FFFF are not well formed.
std::size_t utf8Length(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  // The lead byte is read before any length check, so the caller must pass an index inside text.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  // 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only begin overlong forms,
  // so none of them is accepted as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1FU, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0FU, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07U, lowest = 0x10000;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a sequence cut short.
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0U) != 0x80U) return 0;
    codePoint = (codePoint << 6) | (byte(k) & 0x3FU);
  }
  // The lead byte alone does not rule out overlong three- and four-byte forms: E0 80 80 decodes to
  // 0, below the 0x800 that needs three bytes.
  if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

// Writes text with everything a terminal could act on as an escape: for a
// message, the line ends, the tab, the quote and the backslash too; for a
// file's field, those kept as they are.
void appendEscaped(std::string& out, std::string_view text, bool inMessage) {
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      std::uint32_t codePoint = 0;
      const std::size_t length = utf8Length(text, at, codePoint);
      // A C1 control is well-formed UTF-8 (C2 9B is U+009B), so validity alone would let it
      // through.
      const bool c1Control = codePoint >= 0x80 && codePoint <= 0x9F;
      if (length == 0 || c1Control) {
        // After a malformed start only one byte is consumed, and decoding resumes at the next: E2
        // followed by "A" gives \342A, keeping the letter. A C1 control has both its bytes
        // escaped.
        const std::size_t bad = length == 0 ? 1 : length;
        for (std::size_t k = 0; k < bad; ++k) appendOctal(out, static_cast<unsigned char>(text[at + k]));
        at += bad;
      } else {
        out.append(text.substr(at, length));
        at += length;
      }
      continue;
    }
    ++at;
    // Backslashes stay single here, so a field's escapes cannot be told from the same characters
    // typed literally.
    if (!inMessage && (c == '\n' || c == '\r' || c == '\t' || c == '\'' || c == '\\')) {
      out += static_cast<char>(c);
      continue;
    }
    switch (c) {
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\v': out += "\\v"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          appendOctal(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
}

// Whether appendEscaped would write text unchanged for a file's field.
bool needsNoEscape(std::string_view text) {
  // A quick test that errs towards false: printable UTF-8 also fails it, and appendEscaped then
  // copies that text unchanged.
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80 || c == 0x7F || (c < 0x20 && c != '\n' && c != '\r' && c != '\t')) return false;
  }
  return true;
}

}  // namespace

std::string quotedText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  appendEscaped(out, text, true);
  out += '\'';
  return out;
}

std::string escapedText(std::string_view text) {
  if (needsNoEscape(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  appendEscaped(out, text, false);
  return out;
}

void appendCsvField(std::string& out, std::string_view text) {
  // Text without these characters, empty text included, is added bare; otherwise a"b becomes
  // "a""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string csvField(std::string_view text) {
  std::string out;
  appendCsvField(out, text);
  return out;
}

void appendJsonString(std::string& out, std::string_view text) {
  constexpr char hex[] = "0123456789abcdef";
  out += '"';
  // Most texts need no escape: what comes before the first goes at once.
  const auto plain = std::find_if(text.begin(), text.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return c == '"' || c == '\\' || code < 0x20 || code == 0x7F;
  });
  const auto before = static_cast<std::size_t>(plain - text.begin());
  out.append(text.data(), before);
  // The loop starts at the first character to escape, or has nothing left to do when none was
  // found.
  text.remove_prefix(before);
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (code < 0x20 || code == 0x7F) {
      out += "\\u00";
      out += hex[code >> 4];
      out += hex[code & 0xFU];
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string jsonString(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

}  // namespace pvns
