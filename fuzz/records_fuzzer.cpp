// The readers of outside files under any bytes: a batch's CSV and JSON Lines
// and a flow file (xnpv's and xirr's --flows), then the same bytes run as a
// batch. Whatever the bytes, a CSV record has at most 4096 fields holding at
// most 1 MiB, and begins on a line after the one before it; a JSON Lines
// record names no key twice; the flow file gives date and amount texts that
// read, or a refusal that names its line or what the file holds; and the
// batch, in each output format, writes no byte a terminal would act on (no
// control character but line ends and a CSV field's tabs, no DEL, no C1
// control, no invalid UTF-8), however raw the records' fields, and each line
// of its JSON Lines is one record.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/batch_catalogue.h"
#include "cli/batch_csv.h"
#include "cli/batch_jsonl.h"
#include "cli/flow_file.h"
#include "cli/usage.h"
#include "finance/iso_date.h"
#include "fuzz/fuzz_support.h"
#include "numbers/decimal.h"

using namespace pvns;

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The bytes as a file to read; an empty one as /dev/null, which fmemopen cannot give.
std::unique_ptr<std::FILE, FileCloser> fileOf(std::string& bytes) {
  return std::unique_ptr<std::FILE, FileCloser>(bytes.empty() ? std::fopen("/dev/null", "rb")
                                                              : fmemopen(bytes.data(), bytes.size(), "rb"));
}

void checkCsv(std::string bytes) {
  const auto file = fileOf(bytes);
  cli::CsvReader reader(file.get());
  std::size_t lastLine = 0;
  while (reader.next()) {
    if (reader.line() <= lastLine) fuzz::fail("a CSV record begins on a line no later than the one before");
    lastLine = reader.line();
    const auto fields = reader.fields();
    if (fields.size() > cli::mostFields) fuzz::fail("a CSV record has more fields than the limit");
    std::size_t held = 0;
    for (const std::string& field : fields) held += field.size();
    if (held > cli::longestRecord) fuzz::fail("a CSV record holds more than 1 MiB");
    if (reader.fault().empty() && fields.empty()) fuzz::fail("a well-formed CSV record has no field");
  }
}

void checkJsonLines(std::string bytes) {
  const auto file = fileOf(bytes);
  cli::JsonLinesReader reader(file.get());
  while (reader.next()) {
    std::set<std::string> keys;
    for (const cli::JsonMember& member : reader.members()) {
      if (!keys.insert(member.key).second) fuzz::fail("a JSON Lines record names a key twice");
      if (!member.array && member.items().size() != 1) fuzz::fail("a JSON member that is no array has no one value");
    }
    if (!reader.fault().empty() && !reader.members().empty()) fuzz::fail("a refused JSON line has members");
  }
}

void checkFlows(std::string bytes) {
  const auto file = fileOf(bytes);
  std::vector<std::string> texts;
  try {
    if (cli::readFlowRecords(file.get(), texts) != 0) return;
  } catch (const cli::UsageError& refused) {
    if (!refused.message.starts_with("line ") && refused.message != "holds no date,amount record")
      fuzz::fail("a flow file's refusal names no line: " + refused.message);
    return;
  }
  if (texts.empty() || texts.size() % 2 != 0) fuzz::fail("a flow file gave no date,amount pairs");
  for (std::size_t k = 0; k < texts.size(); k += 2) {
    if (!std::holds_alternative<int>(readDateIsoOrScreen(texts[k]))) fuzz::fail("a flow's date does not read");
    if (!Decimal::read(texts[k + 1]).number) fuzz::fail("a flow's amount does not read");
  }
}

void checkBatch(std::string bytes, bool jsonLines, std::string_view format) {
  static const cli::DeclaredBatch capm(*catalogue::findCalculator("capm"));
  // A header that names the inputs, so that records reach the calculation.
  if (!jsonLines) bytes = "beta,risk-free,market-return\n" + bytes;
  const auto file = fileOf(bytes);
  std::ostringstream out;
  std::string err;
  const std::vector<std::string_view> arguments{"--batch", "--input", jsonLines ? "jsonl" : "csv", "--format", format};
  const cli::CommandRequest request = cli::parseCommand(*catalogue::findCalculator("capm"), arguments);
  int status = -1;
  {
    cli::BatchOutput batchOut(out);
    cli::BatchOutput batchErr(err);
    status = cli::runBatch(capm, request.records, file.get(), batchOut, batchErr);
  }
  if (status < 0 || status > 2) fuzz::fail("a batch's exit status is " + std::to_string(status));
  const std::string written = out.str();
  // A CSV field's tabs are its own, as its line ends are.
  if (fuzz::rawByteAt(written, format == "csv" ? "\r\n\t" : "\n") != std::string_view::npos)
    fuzz::fail("a raw byte in a batch's output:\n" + written.substr(0, 2000));
  if (fuzz::rawByteAt(err, "\n") != std::string_view::npos)
    fuzz::fail("a raw byte in a batch's messages:\n" + err.substr(0, 2000));
  if (format != "jsonl") return;
  for (std::size_t start = 0; start < written.size();) {
    const std::size_t end = std::min(written.find('\n', start), written.size());
    const auto line = nlohmann::json::parse(written.substr(start, end - start), nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("record") || !line.contains("error"))
      fuzz::fail("a batch's JSON Lines record that is not one:\n" + written.substr(start, 2000));
    start = end + 1;
  }
}

}  // namespace

// Input: the file's bytes; its first byte also picks the batch's formats.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  checkCsv(bytes);
  checkJsonLines(bytes);
  checkFlows(bytes);
  const int pick = size == 0 ? 0 : data[0];
  constexpr std::string_view formats[] = {"csv", "jsonl", "text"};
  checkBatch(bytes, pick % 2 == 1, formats[(pick / 2) % 3]);
  return 0;
}
