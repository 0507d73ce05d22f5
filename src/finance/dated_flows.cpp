#include "finance/dated_flows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "finance/binary64.h"
#include "finance/iso_date.h"
#include "finance/rate_roots.h"
#include "finance/refusal.h"
#include "numbers/decimal.h"
#include "numbers/quoted_text.h"

namespace pvns {

namespace {

constexpr double daysInYear = 365;

void checkAmounts(std::span<const DatedFlow> flows) {
  for (std::size_t k = 0; k < flows.size(); ++k) requireFinite("amount " + std::to_string(k + 1), flows[k].amount);
}

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The fields of one CSV line; a field in double quotes may hold commas, and
// "" in it is one quote. Empty when a quote is left open.
std::optional<std::vector<std::string>> csvFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (true) {
    std::string field;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at < line.size() && line[at] == '"') {
      ++at;
      while (true) {
        if (at >= line.size()) return std::nullopt;
        if (line[at] == '"') {
          if (at + 1 < line.size() && line[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += line[at++];
      }
      const auto comma = line.find(',', at);
      if (!withoutBlanks(line.substr(at, comma == std::string_view::npos ? comma : comma - at)).empty())
        return std::nullopt;
      at = comma;
    } else {
      const auto comma = line.find(',', at);
      field = std::string(withoutBlanks(line.substr(at, comma == std::string_view::npos ? comma : comma - at)));
      at = comma;
    }
    fields.push_back(field);
    if (at == std::string_view::npos) return fields;
    ++at;
  }
}

// A plain number: a sign, digits with at most one point, an exponent.
std::optional<double> plainNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() ||
      !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '.'))
    return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

double datedNetPresentValue(std::span<const DatedFlow> flows, double ratePercent) {
  if (flows.empty()) throw InputRefused({"flows", "none given"});
  checkAmounts(flows);
  requireFinite("rate", ratePercent);
  if (ratePercent <= -100) refuseInput("rate", ratePercent, "is -100 % or less");
  const double logGrowth = std::log1p(ratePercent / 100);
  const int earliest = std::min_element(flows.begin(), flows.end(), [](const DatedFlow& a, const DatedFlow& b) {
                         return a.dayNumber < b.dayNumber;
                       })->dayNumber;
  double sum = 0;
  for (const DatedFlow& flow : flows)
    sum += flow.amount * std::exp(-logGrowth * (flow.dayNumber - earliest) / daysInYear);
  if (!std::isfinite(sum)) throw NoSolution("the value is too large for a number");
  return sum;
}

std::vector<double> datedIrrPercents(std::span<const DatedFlow> flows) {
  checkAmounts(flows);
  if (flows.empty()) throw NoSolution("the amounts never change sign");
  const int earliest = std::min_element(flows.begin(), flows.end(), [](const DatedFlow& a, const DatedFlow& b) {
                         return a.dayNumber < b.dayNumber;
                       })->dayNumber;
  std::vector<Decimal> amounts;
  std::vector<double> years;
  for (const DatedFlow& flow : flows) {
    amounts.emplace_back(flow.amount);
    years.push_back((flow.dayNumber - earliest) / daysInYear);
  }
  const RateRoots found = datedRateRoots(amounts, years);
  if (found.signChanges == 0) throw NoSolution("the amounts never change sign");
  std::vector<double> rates = provenRates(found, "the value");
  if (rates.empty()) throw NoSolution("no rate between -99.99 % and 10,000 % makes the value 0");
  for (double& rate : rates) rate *= 100;
  return rates;
}

std::vector<DatedFlow> readDatedFlows(std::string_view text, std::string_view source) {
  std::vector<DatedFlow> flows;
  const std::string field(source);
  bool firstLine = true;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto end = text.find('\n');
    const std::string_view line = withoutBlanks(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;
    const bool mayBeHeader = firstLine;
    firstLine = false;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    const auto fields = csvFields(line);
    if (!fields || fields->size() != 2) {
      if (mayBeHeader) continue;
      throw InputRefused({field, where + quotedText(line) + " is not date,amount"});
    }
    const auto date = readDateIsoOrScreen((*fields)[0]);
    const auto amount = plainNumber((*fields)[1]);
    if (mayBeHeader && std::holds_alternative<DateFault>(date) && !amount) continue;
    if (const auto* fault = std::get_if<DateFault>(&date))
      throw InputRefused({field, where + quotedText((*fields)[0]) + " " + std::string(dateFaultWords(*fault))});
    if (!amount) throw InputRefused({field, where + quotedText((*fields)[1]) + " is not a number"});
    flows.push_back({std::get<int>(date), *amount});
  }
  if (flows.empty()) throw InputRefused({field, "holds no date,amount record"});
  return flows;
}

}  // namespace pvns
