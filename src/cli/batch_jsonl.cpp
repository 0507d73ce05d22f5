/*
 * Gathers one line in a buffer and lets nlohmann's SAX parser report it to Events, which fills the
 * reader's members directly, without a JSON tree in between. The first fault ends the parse,
 * because its callback returns false, and next() then drops the members, so that a faulty record
 * offers its reason alone. Members and items keep their storage from line to line, and the counts
 * say how much of it belongs to the current record.
 */
#include "cli/batch_jsonl.h"

#include <nlohmann/json.hpp>

#include "cli/batch_csv.h"
#include "numbers/quoted_text.h"

namespace pvns::cli {

namespace {

// The carriage return is here so that an empty line ended by CR LF is skipped; the line feed never
// gets into line_.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

// Takes one object of scalars and arrays of scalars; anything deeper is a
// fault of the record, named by its key.
class JsonLinesReader::Events {
 public:
  using json = nlohmann::json;

  explicit Events(JsonLinesReader& reader) : reader_(reader) {}

  bool null() { return scalar(JsonScalar::null, {}); }
  bool boolean(bool value) { return scalar(JsonScalar::boolean, value ? "true" : "false"); }
  bool number_integer(json::number_integer_t value) { return scalar(JsonScalar::number, std::to_string(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return scalar(JsonScalar::number, std::to_string(value)); }
  // The written text is taken and the double ignored, so 0.10 stays "0.10". An integer too large
  // for 64 bits also arrives here, with its digits intact.
  bool number_float(json::number_float_t /*value*/, const json::string_t& written) {
    return scalar(JsonScalar::number, written);
  }
  bool string(json::string_t& value) { return scalar(JsonScalar::text, value); }
  bool binary(json::binary_t& /*value*/) { return refuse("a line holds binary data"); }

  bool start_object(std::size_t /*elements*/) {
    // Depth is 0 only outside the line's own object, so an object inside a member or an array is
    // refused.
    if (depth_++ == 0) return true;
    return refuse(keyed("takes a number, a string, true, false or null, or an array of them, not an object"));
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool key(json::string_t& name) {
    // Checked before anything is stored: member 4096 is taken, the next one refused.
    if (reader_.count_ == mostFields)
      return refuse("the line has more than " + std::to_string(mostFields) + " members");
    if (!reader_.keys_.insert(name).second) return refuse(quotedText(name) + " is given twice");
    JsonMember& member = reader_.newMember();
    member.key = name;
    return true;
  }
  bool start_array(std::size_t /*elements*/) {
    if (depth_ == 0) return refuse("a line must hold one object, not an array");
    // In {"a":[[1]]} the outer array finds depth 1 and raises it to 2; the inner one finds 2 and
    // is refused.
    if (depth_++ > 1) return refuse(keyed("takes an array of numbers or strings, not of arrays"));
    reader_.members_[reader_.count_ - 1].array = true;
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    // A number beyond binary64 is JSON still, refused as the command line
    // refuses one (the parser stops at it: it has no value to give).
    constexpr int numberOverflow = 406;
    if (error.id == numberOverflow) return refuse(keyed(shownNumber(token) + " is out of range (beyond binary64)"));
    // The parser counts the end of the text as one more character, so in a line of 6 characters
    // the position 7 means that the line stopped too early.
    if (reader_.fault_.empty())
      reader_.fault_ = position > reader_.line_.size()
                           ? "not JSON: the line ends inside its object"
                           : "not JSON from character " + std::to_string(position) + " of the line";
    return false;
  }

 private:
  bool scalar(JsonScalar kind, const std::string& text) {
    // Depth 0 here means a bare value on the line, such as 42. Past this test a key has been read,
    // so count_ is at least 1 and the index below is valid.
    if (depth_ == 0) return refuse("a line must hold one object");
    JsonMember& member = reader_.members_[reader_.count_ - 1];
    // An array comes through here once for each element and appends; a plain value fills the first
    // place. Storage grows only when earlier records left too little.
    if (member.count == member.storage.size()) member.storage.emplace_back();
    JsonItem& item = member.storage[member.count++];
    item.kind = kind;
    item.text = text;
    return true;
  }
  // At most the first 40 characters of a number as written.
  static std::string shownNumber(const std::string& token) {
    constexpr std::size_t shown = 40;
    return token.size() <= shown ? quotedText(token) : quotedText(token.substr(0, shown) + "...");
  }
  std::string keyed(std::string_view what) const {
    return reader_.count_ == 0 ? std::string(what)
                               : quotedText(reader_.members_[reader_.count_ - 1].key) + " " + std::string(what);
  }
  bool refuse(std::string reason) {
    // The first reason is kept, and the false tells the parser to stop.
    if (reader_.fault_.empty()) reader_.fault_ = std::move(reason);
    return false;
  }

  JsonLinesReader& reader_;
  int depth_ = 0;
};

JsonMember& JsonLinesReader::newMember() {
  if (count_ == members_.size()) members_.emplace_back();
  JsonMember& member = members_[count_++];
  // The slot may hold an earlier record's member, so both are reset; the key is left to the
  // caller.
  member.array = false;
  member.count = 0;
  return member;
}

bool JsonLinesReader::next() {
  for (;;) {
    line_.clear();
    int c = input_.get();
    // The end counts only where a line would begin, so a last line without a line feed is still a
    // record.
    if (c == BlockInput::end) return false;
    ++lineNumber_;
    bool tooLong = false;
    for (; c != '\n' && c != BlockInput::end; c = input_.get()) {
      // A line of exactly longestRecord bytes is taken. Beyond that the bytes are read and
      // dropped, so memory stays bounded and the next call starts on the next line.
      if (line_.size() == longestRecord) {
        tooLong = true;
        continue;
      }
      line_.push_back(static_cast<char>(c));
    }
    if (tooLong) {
      count_ = 0;
      fault_ = "the line is longer than 1 MiB";
      return true;
    }
    std::size_t first = 0;
    while (first < line_.size() && isBlank(line_[first])) ++first;
    if (first < line_.size()) break;
  }
  count_ = 0;
  keys_.clear();
  fault_.clear();
  Events events(*this);
  const bool read = nlohmann::json::sax_parse(line_, &events);
  if (!read && fault_.empty()) fault_ = "a line must hold one JSON object";
  // Members stored before the fault are dropped, so that no half-read record is used.
  if (!fault_.empty()) count_ = 0;
  return true;
}

}  // namespace pvns::cli
