/*
 * Turns CSV lines of date and amount into the alternating date and amount strings that a
 * calculator's dated flows input holds. readFlowFiles picks the target input and opens the named
 * file or takes standard input, then readFlowRecords parses it. A small regular file is read into
 * memory and, if its lines are plain, split directly; otherwise CsvReader does the parsing. Both
 * routes pass their records to one lambda, `take`, so the checks, the header rule and the count
 * are the same either way. Refused content leaves as UsageError, while a read failure comes back
 * as an errno value that readFlowFiles words.
 */
#include "cli/flow_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "catalogue/dated.h"
#include "cli/batch_csv.h"
#include "cli/usage.h"
#include "finance/iso_date.h"
#include "numbers/decimal.h"
#include "numbers/quoted_text.h"

namespace pvns::cli {

namespace {

using catalogue::Kind;

// The result is a view into `text` and lives no longer than the bytes behind it. Text that is
// empty or all blanks gives an empty view.
std::string_view withoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A field that names a column rather than holding a value: a letter, and no
// digit, which any date or amount has.
bool isName(std::string_view field) {
  // An empty field has no letter and so is no name: a first line `,amount` is not taken for a
  // header and goes on to the date check.
  return std::any_of(field.begin(), field.end(), isLetter) &&
         std::none_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Joins the fields again for the message that refuses them: three fields a, b and c give `a,b,c`.
std::string lineText(std::span<const std::string_view> fields) {
  std::string text;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) text += ',';
    text += fields[k];
  }
  return text;
}

// Words that follow the quoted amount in a message. notANumber leaves the switch for the last
// return, which also serves a value outside the cases.
std::string amountFault(Decimal::Fault fault) {
  switch (fault) {
    case Decimal::Fault::tooLarge: return "is beyond the range of numbers";
    case Decimal::Fault::tooSmall: return "is too small a number: not 0, but below 2.2250738585072014e-308";
    case Decimal::Fault::notANumber: break;
  }
  return "is not a number";
}

// Lets unique_ptr close a stdio file on each way out, a throw included. unique_ptr does not call
// it for a null pointer.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A regular file up to this size is read whole, so that its lines can be
// split without CsvReader's byte-by-byte bookkeeping when nothing in them
// needs it; anything else streams through CsvReader.
constexpr off_t mostWholeBytes = 64 * 1024 * 1024;

struct WholeFile {
  std::string bytes;
  int error = 0;  // the errno value that stopped reading, or 0
};

// The rest of a regular file of at most mostWholeBytes; none for another
// file, or one that grew past that while read, left where it was.
std::optional<WholeFile> wholeFile(std::FILE* file) {
  struct stat status {};
  const int descriptor = fileno(file);
  // Pipes and terminals fail S_ISREG. Nothing has been read at this point, so CsvReader can still
  // stream them from where they stand.
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > mostWholeBytes)
    return std::nullopt;
  // The file may be handed over partly read, as standard input can be, so only what lies past this
  // position is sized and read.
  const long start = std::ftell(file);
  if (start < 0) return std::nullopt;
  WholeFile whole;
  // The spare byte lets the end of the file show without growing the buffer: 100 bytes left make a
  // buffer of 101, the first fread yields 100, and the next asks for 1 and yields 0.
  whole.bytes.resize(static_cast<std::size_t>(std::max<off_t>(status.st_size - start, 0)) + 1);
  std::size_t read = 0;
  for (;;) {
    // A full buffer means the file has grown since fstat. It doubles until it is past
    // mostWholeBytes; then the position goes back to `start` so that streaming misses nothing.
    if (read == whole.bytes.size()) {
      if (whole.bytes.size() > static_cast<std::size_t>(mostWholeBytes)) {
        std::fseek(file, start, SEEK_SET);
        return std::nullopt;
      }
      whole.bytes.resize(whole.bytes.size() * 2);
    }
    const std::size_t count = std::fread(whole.bytes.data() + read, 1, whole.bytes.size() - read, file);
    read += count;
    if (count == 0) {
      // EIO stands in when errno is 0, so a failed read cannot pass for a clean end of file. The
      // bytes that did arrive are kept.
      if (std::ferror(file) != 0) whole.error = errno != 0 ? errno : EIO;
      break;
    }
  }
  whole.bytes.resize(read);
  return whole;
}

// Whether the bytes are CSV records that are simply their lines split at
// commas: no quotes, carriage returns only before line feeds, no byte order
// mark, and no line as long, or of as many fields, as CsvReader refuses.
bool arePlainLines(std::string_view bytes) {
  // 0xEF is the first byte of a UTF-8 byte order mark. Any text starting with it is left to
  // CsvReader, mark or not.
  if (bytes.empty() || bytes.front() == '\xef' || bytes.find('"') != std::string_view::npos) return false;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1))
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') return false;
  for (std::size_t at = 0; at < bytes.size();) {
    // The last line may lack a line feed: find then yields npos, which min turns into the size.
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    const std::string_view line = bytes.substr(at, end - at);
    // The margin errs towards CsvReader: a line this near the limit is left to it, and its own
    // check decides.
    if (line.size() + 2 >= longestRecord) return false;
    // Only a line this long can have as many fields.
    if (line.size() + 1 >= mostFields &&
        static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1 >= mostFields)
      return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

// Records are appended as they pass, so after a throw or a nonzero result `texts` may still hold
// those before the failure.
int readFlowRecords(std::FILE* file, std::vector<std::string>& texts) {
  std::size_t records = 0;
  bool first = true;
  // Flows in date order repeat their dates: one read already is not read again.
  std::optional<std::string> lastDate;
  // Takes one record and its line number counted from 1. Blank lines return before `first` is
  // cleared, so they may stand above the header.
  const auto take = [&](std::span<const std::string_view> fields, std::size_t line) {
    const auto where = [line] { return "line " + std::to_string(line) + ": "; };
    if (fields.size() == 1 && withoutBlanks(fields[0]).empty()) return;
    const bool mayBeHeader = first;
    first = false;
    if (fields.size() == 2 && mayBeHeader && isName(withoutBlanks(fields[0])) && isName(withoutBlanks(fields[1])))
      return;
    if (fields.size() != 2) throw UsageError{where() + quotedText(lineText(fields)) + " is not date,amount"};
    const std::string_view date = withoutBlanks(fields[0]);
    const std::string_view amount = withoutBlanks(fields[1]);
    // The comparison is of the text, so the same day written another way is read again. lastDate
    // is set only after the date has passed, so a refused date is not remembered.
    if (!lastDate || date != *lastDate) {
      const auto day = readDateIsoOrScreen(date);
      if (const auto* fault = std::get_if<DateFault>(&day))
        throw UsageError{where() + quotedText(date) + " " + std::string(dateFaultWords(*fault))};
      lastDate = date;
    }
    const Decimal::ValueReading read = Decimal::readValue(amount);
    if (!read.number) throw UsageError{where() + quotedText(amount) + " " + amountFault(read.fault)};
    // Counted before it is stored, so the record past the limit is refused without being appended.
    if (++records > catalogue::mostDatedFlows)
      throw UsageError{where() + "more than " + std::to_string(catalogue::mostDatedFlows) + " flows"};
    // These are copies: the views point into a buffer that does not outlast the reading.
    texts.emplace_back(date);
    texts.emplace_back(amount);
  };
  const auto readCsv = [&](std::FILE* from) {
    CsvReader reader(from);
    std::vector<std::string_view> fields;
    while (reader.next()) {
      if (!reader.fault().empty()) throw UsageError{"line " + std::to_string(reader.line()) + ": " + reader.fault()};
      fields.assign(reader.fields().begin(), reader.fields().end());
      take(fields, reader.line());
    }
    return reader.failed() ? reader.error() : 0;
  };
  int error = 0;
  if (std::optional<WholeFile> whole = wholeFile(file)) {
    const std::string_view bytes = whole->bytes;
    if (arePlainLines(bytes)) {
      std::size_t line = 0;
      std::string_view fields[2];
      std::vector<std::string_view> more;
      for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view text = bytes.substr(at, end - at);
        at = end + 1;
        // Counted before empty lines are skipped, so that messages give the line's place in the
        // file.
        ++line;
        // arePlainLines lets a carriage return stand only right before a line feed, so a line has
        // at most one to drop.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty()) continue;
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
          fields[0] = text;
          take(std::span(fields, 1), line);
        } else if (text.find(',', comma + 1) == std::string_view::npos) {
          fields[0] = text.substr(0, comma);
          fields[1] = text.substr(comma + 1);
          take(fields, line);
        } else {
          // Three or more fields are refused by `take`, so this split runs at most once and serves
          // to quote the line in the message.
          more.clear();
          for (std::size_t from = 0;;) {
            const std::size_t next = text.find(',', from);
            more.push_back(text.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from));
            if (next == std::string_view::npos) break;
            from = next + 1;
          }
          take(more, line);
        }
      }
    } else if (bytes.empty()) {
      // fmemopen may refuse a buffer of length 0, so empty content does not go through it.
      error = readCsv(nullptr);
    } else {
      // The stream reads the bytes of `whole` in place, so it must be closed before they go; its
      // narrower scope sees to that.
      const std::unique_ptr<std::FILE, FileCloser> inMemory(fmemopen(whole->bytes.data(), whole->bytes.size(), "r"));
      if (!inMemory) return errno;
      error = readCsv(inMemory.get());
    }
    // A read error is reported only after the bytes that arrived were parsed, so a bad record
    // among them is refused first.
    if (error == 0) error = whole->error;
  } else {
    error = readCsv(file);
  }
  if (error != 0) return error;
  // Reached also by a file with nothing but a header or blank lines.
  if (records == 0) throw UsageError{"holds no date,amount record"};
  return 0;
}

void readFlowFiles(const catalogue::Calculator& calculator, catalogue::Givens& given, std::FILE* standardInput,
                   std::string_view noStandardInput) {
  const auto& inputs = calculator.inputs;
  const auto flows =
      std::find_if(inputs.begin(), inputs.end(), [](const auto& i) { return i.kind == Kind::datedFlow; });
  if (flows == inputs.end()) return;
  // `given` runs parallel to `inputs`: the same index names an input and what was given for it.
  catalogue::Given& into = given[static_cast<std::size_t>(flows - inputs.begin())];
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    if (inputs[k].kind != Kind::file || !given[k].present || given[k].texts.empty()) continue;
    const std::string& path = given[k].texts.front();
    if (path.empty()) continue;
    const std::string name(inputs[k].name);
    // Also stops a second file input, as the first has filled these texts by then.
    if (!into.texts.empty()) throw UsageError{"give the flows either as values or with --" + name + ", not both"};
    // Owns only a file opened here; standardInput is used through the plain pointer and stays open
    // for the caller.
    std::unique_ptr<std::FILE, FileCloser> opened;
    std::FILE* file = standardInput;
    const auto cannotRead = [&](int error) {
      return UsageError{name + " " + quotedText(path) + " cannot be read: " + std::strerror(error)};
    };
    if (path == "-") {
      if (file == nullptr) throw UsageError{name + " " + quotedText(path) + ": " + std::string(noStandardInput)};
    } else {
      opened.reset(std::fopen(path.c_str(), "rb"));
      if (!opened) throw cannotRead(errno);
      file = opened.get();
    }
    int error = 0;
    try {
      error = readFlowRecords(file, into.texts);
    } catch (const UsageError& refused) {
      throw UsageError{name + " " + refused.message};
    }
    // Thrown outside the try block, since cannotRead already puts the input's name in front.
    if (error != 0) throw cannotRead(error);
    into.present = true;
  }
}

}  // namespace pvns::cli
