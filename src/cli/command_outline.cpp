/*
 * Flattens the calculators' declarations and the built-in options into outlines that own their
 * strings. commandOutlines() starts with `list`, then walks the calculators in catalogue order and
 * converts each input with outlineOf(), which asks placeholderOf() for the value's name. The three
 * name functions at the end draw on the built-in options alone. No state is kept between calls, so
 * each call builds its result anew.
 */
#include "cli/command_outline.h"

#include "catalogue/catalogue.h"
#include "cli/built_in_options.h"

namespace pvns::cli {

namespace {

using catalogue::Input;
using catalogue::Kind;

InputOutline outlineOf(const Input& input) {
  InputOutline outline{
      .name = std::string(input.name),
      .meaning = std::string(input.meaning),
      .placeholder = placeholderOf(input),
      .inOrder = input.inOrder,
      // A screen's field may be left empty, and so left out.
      .required = input.kind != Kind::flag && !input.optional && input.initialText.empty() && input.width == 0,
      .repeated = input.repeated,
      .file = input.kind == Kind::file};
  // Choices or words beside other values are no list of the only values.
  if (!input.otherValues)
    for (const catalogue::Choice& choice : input.choices) outline.values.emplace_back(choice.named);
  // Words that stand beside numbers stay out of the list, or a completion would offer them as the
  // only values; placeholderOf() names them instead, as in "N|continuous".
  if (!input.numbersToo)
    for (const std::string_view word : input.words) outline.values.emplace_back(word);
  return outline;
}

}  // namespace

std::string placeholderOf(const Input& input) {
  std::string text;
  // Cases that return are finished; text, digits and number break out to have their choices
  // appended below, so a number with otherValues and a choice "x" gives "N|x".
  switch (input.kind) {
    case Kind::date: return "DATE";
    case Kind::text: text = "TEXT"; break;
    case Kind::word:
      if (!input.numbersToo) return "WORD";
      text = "N";
      for (const std::string_view word : input.words) text += "|" + std::string(word);
      return text;
    case Kind::file: return "FILE";
    case Kind::datedFlow: return "DATE|AMOUNT";
    case Kind::flag: return "";
    case Kind::digits:
    case Kind::number: text = "N"; break;
  }
  if (input.otherValues)
    for (const catalogue::Choice& choice : input.choices) text += "|" + std::string(choice.named);
  return text;
}

std::vector<CommandOutline> commandOutlines() {
  const BuiltInOption& list = builtIn(BuiltIn::list, BuiltInPlace::command);
  // `list` computes nothing, so formats and batches, true by default, are switched off for it.
  std::vector<CommandOutline> outlines{
      {.name = std::string(list.name), .description = std::string(list.meaning), .formats = false, .batches = false}};
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    CommandOutline outline{.name = std::string(calculator->name),
                           .description = std::string(calculator->description),
                           .binary64 = calculator->precision == catalogue::Precision::binary64};
    for (const Input& input : calculator->inputs) outline.inputs.push_back(outlineOf(input));
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

namespace {
std::vector<std::string> namesOf(std::span<const std::string_view> values) { return {values.begin(), values.end()}; }
}  // namespace

std::vector<std::string> formatNames() { return namesOf(builtIn(BuiltIn::format).values); }
// batchValues, not values: a batch has its own set of names.
std::vector<std::string> batchInputNames() { return namesOf(builtIn(BuiltIn::input).batchValues); }
std::vector<std::string> batchFormatNames() { return namesOf(builtIn(BuiltIn::format).batchValues); }

}  // namespace pvns::cli
