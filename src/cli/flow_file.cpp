#include "cli/flow_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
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

std::string_view withoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A field that names a column rather than holding a value: a letter, and no
// digit, which any date or amount has.
bool isName(std::string_view field) {
  return std::any_of(field.begin(), field.end(), isLetter) &&
         std::none_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lineText(std::span<const std::string> fields) {
  std::string text;
  for (std::size_t k = 0; k < fields.size(); ++k) text += (k == 0 ? "" : ",") + fields[k];
  return text;
}

std::string amountFault(Decimal::Fault fault) {
  switch (fault) {
    case Decimal::Fault::tooLarge: return "is beyond the range of numbers";
    case Decimal::Fault::tooSmall: return "is too small a number: not 0, but below 2.2250738585072014e-308";
    case Decimal::Fault::notANumber: break;
  }
  return "is not a number";
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int readFlowRecords(std::FILE* file, std::vector<std::string>& texts) {
  CsvReader reader(file);
  std::size_t records = 0;
  bool first = true;
  // Flows in date order repeat their dates: one read already is not read again.
  std::optional<std::string> lastDate;
  while (reader.next()) {
    const auto where = [&reader] { return "line " + std::to_string(reader.line()) + ": "; };
    if (!reader.fault().empty()) throw UsageError{where() + reader.fault()};
    const auto fields = reader.fields();
    if (fields.size() == 1 && withoutBlanks(fields[0]).empty()) continue;
    const bool mayBeHeader = first;
    first = false;
    if (fields.size() == 2 && mayBeHeader && isName(withoutBlanks(fields[0])) && isName(withoutBlanks(fields[1])))
      continue;
    if (fields.size() != 2) throw UsageError{where() + quotedText(lineText(fields)) + " is not date,amount"};
    const std::string_view date = withoutBlanks(fields[0]);
    const std::string_view amount = withoutBlanks(fields[1]);
    if (lastDate != date) {
      const auto day = readDateIsoOrScreen(date);
      if (const auto* fault = std::get_if<DateFault>(&day))
        throw UsageError{where() + quotedText(date) + " " + std::string(dateFaultWords(*fault))};
      lastDate = date;
    }
    const Decimal::ValueReading read = Decimal::readValue(amount);
    if (!read.number) throw UsageError{where() + quotedText(amount) + " " + amountFault(read.fault)};
    if (++records > catalogue::mostDatedFlows)
      throw UsageError{where() + "more than " + std::to_string(catalogue::mostDatedFlows) + " flows"};
    texts.emplace_back(date);
    texts.emplace_back(amount);
  }
  if (reader.failed()) return reader.error();
  if (records == 0) throw UsageError{"holds no date,amount record"};
  return 0;
}

void readFlowFiles(const catalogue::Calculator& calculator, catalogue::Givens& given, std::FILE* standardInput,
                   std::string_view noStandardInput) {
  const auto& inputs = calculator.inputs;
  const auto flows =
      std::find_if(inputs.begin(), inputs.end(), [](const auto& i) { return i.kind == Kind::datedFlow; });
  if (flows == inputs.end()) return;
  catalogue::Given& into = given[static_cast<std::size_t>(flows - inputs.begin())];
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    if (inputs[k].kind != Kind::file || !given[k].present || given[k].texts.empty()) continue;
    const std::string& path = given[k].texts.front();
    if (path.empty()) continue;
    const std::string name(inputs[k].name);
    if (!into.texts.empty()) throw UsageError{"give the flows either as values or with --" + name + ", not both"};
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
    if (error != 0) throw cannotRead(error);
    into.present = true;
  }
}

}  // namespace pvns::cli
