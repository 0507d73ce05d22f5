/*
 * Runs one calculation and turns whatever comes of it into a status and messages. The calculation
 * reports to a Relay, which checks the numbers and drives the writer in a fixed order: begin,
 * results, rows or totals, end. The notes are shared: the calculation fills them, the Relay hands
 * them to the writer at begin, and they become messages after a successful run. Each way of
 * failing arrives as an exception and is put into words in one place.
 */
#include "cli/runner.h"

#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "finance/binary64.h"
#include "finance/refusal.h"

namespace pvns::cli {

namespace {

using catalogue::Calculator;
using catalogue::Value;

// A value that is not a finite number, found before it is written.
struct NotFinite {
  // An owned copy, so the name outlives the values while the exception travels up.
  std::string key;
};

// Checks the whole set before any of it is written, so a row with one bad value is not written in
// part.
void requireFinite(std::span<const Value> values) {
  for (const Value& value : values) {
    const bool finite = std::visit(
        [](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Only floating-point values can be infinite or not a number; the other alternatives of
          // the variant pass.
          if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return std::isfinite(v);
          } else {
            return true;
          }
        },
        value.datum);
    if (!finite) throw NotFinite{std::string(value.key)};
  }
}

// The calculation's report, passed on to the writer once its notes are known:
// a calculation notes its adjustments before it reports its first value.
class Relay : public catalogue::Report {
 public:
  Relay(const Calculator& calculator, const catalogue::Givens& given, const Adjustments& notes, Writer& writer)
      : calculator_(calculator), given_(given), notes_(notes), writer_(writer) {}

  void results(std::span<const Value> values) override {
    // Checked before begin, so a bad first value leaves the writer untouched.
    requireFinite(values);
    begin();
    writer_.results(values);
    resultsWritten_ = true;
  }
  void row(std::span<const Value> values) override {
    requireFinite(values);
    // A calculation may report rows without results; the writer then gets an empty set first,
    // which also starts it.
    if (!resultsWritten_) results(std::span<const Value>{});
    writer_.row(values);
  }
  void totals(std::span<const Value> values) override {
    requireFinite(values);
    if (!resultsWritten_) results(std::span<const Value>{});
    writer_.totals(values);
  }
  // Called once the calculation has returned. It starts the writer even if nothing was reported,
  // and is not reached when the calculation throws.
  void end() {
    if (!resultsWritten_) results(std::span<const Value>{});
    writer_.end();
  }

 private:
  void begin() {
    // results can come more than once, but the writer is begun once.
    if (begun_) return;
    begun_ = true;
    std::vector<InputRead> read;
    // The inputs are converted only for a writer that asks for them; for others `read` stays
    // empty.
    if (writer_.readsInputs()) {
      std::vector<catalogue::InputDatum> data = calculator_.asRead(given_);
      read.reserve(calculator_.inputs.size());
      for (std::size_t k = 0; k < calculator_.inputs.size(); ++k)
        read.push_back({calculator_.inputs[k].name, std::move(data.at(k))});
    }
    writer_.begin(calculator_, {given_, read}, notes_);
  }

  const Calculator& calculator_;
  const catalogue::Givens& given_;
  const Adjustments& notes_;
  Writer& writer_;
  bool begun_ = false;
  bool resultsWritten_ = false;
};

// The input's name for a field a calculation names by an earlier name.
std::string fieldName(const Calculator& calculator, const std::string& field) {
  // "field" comes back unchanged when it matches no alias, as it does when it is already the
  // current name.
  for (const catalogue::Input& input : calculator.inputs)
    for (const std::string_view alias : input.aliases)
      if (alias == field) return std::string(input.name);
  return field;
}

}  // namespace

RunEnd runCalculation(const Calculator& calculator, const catalogue::Givens& given, Writer& writer) {
  RunEnd end;
  Adjustments notes;
  const auto noteAll = [&] {
    for (const Adjustment& note : notes)
      end.messages.push_back("note: " + fieldName(calculator, note.field) + " " + note.note);
  };
  // A refusal is the one message: the notes of a calculation that stopped say little.
  const auto refuse = [&](int status, std::string why) {
    end.status = status;
    end.messages.push_back(std::move(why));
    return end;
  };
  try {
    Relay relay(calculator, given, notes, writer);
    calculator.compute(given, notes, relay);
    relay.end();
  } catch (const InputRefused& refused) {
    // An unreadable value counts as a usage error, a readable one out of range as a refusal.
    return refuse(refused.refusal.unreadable ? exitUsage : exitRefused,
                  fieldName(calculator, refused.refusal.field) + " " + refused.refusal.reason);
  } catch (const catalogue::InputsConflict& conflict) {
    return refuse(exitUsage, conflict.what());
  } catch (const NoSolution& unsolved) {
    return refuse(exitRefused, unsolved.what());
  } catch (const NoConvergence& unsettled) {
    return refuse(exitRefused, unsettled.what());
  } catch (const CalculationError&) {
    return refuse(exitRefused, "no result: the calculation overflows or divides by zero");
  } catch (const NotFinite& value) {
    return refuse(exitRefused, "no result: " + value.key + " is too large or not a number");
  } catch (const std::exception& fault) {
    // Handlers are tried in order, so this general one must stay last. Exceptions from the writer
    // land here too, since it is called inside the try.
    return refuse(exitRefused, std::string("internal error: ") + fault.what());
  }
  noteAll();
  return end;
}

}  // namespace pvns::cli
