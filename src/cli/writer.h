#pragma once

// What a run prints, one writer per format. The runner tells a writer the
// run's inputs and notes once the calculation has found them, then its
// results, each row of its schedule as it is computed, its totals, and the
// end; a writer writes as it is told, so a schedule of any length takes no
// more memory than one row.

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/declaration.h"
#include "numbers/quoted_text.h"  // csvField, jsonString: the escapes every writer shares

namespace pvns::cli {

enum class Format { text, csv, csvResults, json };

// One input as the run read it.
struct InputRead {
  std::string_view name;  // the declaration's, kebab case
  catalogue::InputDatum datum;
};

// The inputs as given (for a screen to show as typed) and as the calculation read them
// (none for a writer that does not read them).
struct RunInputs {
  const catalogue::Givens& given;
  const std::vector<InputRead>& read;
};

// What a writer writes, held until the run ends, so that a calculation
// refused after its first values prints nothing but its refusal, as one
// refused before them; past 64 KB (a long schedule) it goes on as it comes.
class HeldOutput {
 public:
  explicit HeldOutput(std::ostream& out) : out_(out) {}
  std::string& text() { return held_; }
  void releaseIfLong() {
    if (held_.size() >= 64 * 1024) release();
  }
  void release();

 private:
  std::ostream& out_;
  std::string held_;
};

class Writer {
 public:
  virtual ~Writer() = default;
  // Whether begin() reads the inputs as the calculation read them; a writer
  // that does not (CSV) saves the runner their making, record after record
  // in a batch.
  virtual bool readsInputs() const { return true; }
  virtual void begin(const catalogue::Calculator& calculator, const RunInputs& inputs, const Adjustments& notes) = 0;
  // The values are read while the call lasts.
  virtual void results(std::span<const catalogue::Value> values) = 0;
  virtual void row(std::span<const catalogue::Value> values) = 0;
  virtual void totals(std::span<const catalogue::Value> values) = 0;
  virtual void end() = 0;
};

// The writers of the three formats, onto `out`:
// - text: a calculator with a classic screen shows that screen at its result,
//   drawn from the result by the screen's own drawing once the run has
//   ended; the others labelled lines and columns;
// - csv: one header record and one record of the results, or of each row
//   followed by a `total` record of the totals (RFC 4180, CR LF); a result
//   found more than once is one field of its values separated by blanks;
// - json: one object, {"command", "inputs", "notes", "results", "rows",
//   "totals"} for every calculator; every value of the results, rows and
//   totals as {"value": ..., "text": ...}, a listed result's as a list of them.
std::unique_ptr<Writer> textWriter(std::ostream& out);
std::unique_ptr<Writer> csvWriter(std::ostream& out);
// csv-results: the header and one record of the results alone, for a
// schedule too (its rows and totals left out).
std::unique_ptr<Writer> csvResultsWriter(std::ostream& out);
std::unique_ptr<Writer> jsonWriter(std::ostream& out);
std::unique_ptr<Writer> writerFor(Format format, std::ostream& out);

// "compounds-per-year" -> "compounds_per_year", for CSV headers and JSON keys.
std::string snakeCase(std::string_view name);

}  // namespace pvns::cli
