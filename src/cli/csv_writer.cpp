// The CSV format (RFC 4180, records ended by CR LF): a header and one record
// of the results; or, for a schedule, a header, one record a row as it is
// computed, and a `total` record with each total under its column. Its
// results alone, for a schedule too, are the csv-results format.

#include <algorithm>
#include <ostream>

#include "cli/writer.h"

namespace pvns::cli {

namespace {

using catalogue::Value;

class CsvWriter : public Writer {
 public:
  CsvWriter(std::ostream& out, bool resultsOnly) : out_(out), resultsOnly_(resultsOnly) {}

  bool readsInputs() const override { return false; }
  void begin(const catalogue::Calculator&, const RunInputs&, const Adjustments&) override {}

  void results(std::span<const Value> values) override { results_.assign(values.begin(), values.end()); }

  void row(std::span<const Value> values) override {
    if (resultsOnly_) return;
    if (columns_.empty()) {
      for (const Value& value : values) columns_.emplace_back(value.key);
      record(columns_);
    }
    std::string& buffer = out_.text();
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) buffer.push_back(',');
      if (values[i].plainIsNumber()) {
        values[i].appendPlain(buffer);
      } else {
        plain_.clear();
        values[i].appendPlain(plain_);
        appendCsvField(buffer, plain_);
      }
    }
    buffer += "\r\n";
    out_.releaseIfLong();
  }

  void totals(std::span<const Value> values) override {
    if (resultsOnly_ || columns_.empty() || values.empty()) return;
    std::vector<std::string> fields(columns_.size());
    fields[0] = "total";
    for (const Value& value : values)
      for (std::size_t c = 1; c < columns_.size(); ++c)
        if (columns_[c] == value.key) fields[c] = value.plain();
    record(fields);
  }

  void end() override {
    if (columns_.empty() && !results_.empty()) {
      std::vector<std::string> header;
      std::vector<std::string> fields;
      for (const Value& value : results_) {
        const auto known = std::find(header.begin(), header.end(), value.key);
        if (known == header.end()) {
          header.emplace_back(value.key);
          fields.push_back(value.plain());
        } else {
          std::string& field = fields[static_cast<std::size_t>(known - header.begin())];
          field += ' ';
          value.appendPlain(field);
        }
      }
      record(header);
      record(fields);
    }
    out_.release();
  }

 private:
  void record(const std::vector<std::string>& fields) {
    std::string& buffer = out_.text();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) buffer.push_back(',');
      appendCsvField(buffer, fields[i]);
    }
    buffer += "\r\n";
  }

  HeldOutput out_;
  bool resultsOnly_;
  std::vector<Value> results_;
  std::vector<std::string> columns_;
  std::string plain_;
};

}  // namespace

std::unique_ptr<Writer> csvWriter(std::ostream& out) { return std::make_unique<CsvWriter>(out, false); }
std::unique_ptr<Writer> csvResultsWriter(std::ostream& out) { return std::make_unique<CsvWriter>(out, true); }

}  // namespace pvns::cli
