#include "cli/command_outline.h"

#include "catalogue/catalogue.h"

namespace pvns::cli {

namespace {

using catalogue::Input;
using catalogue::Kind;

// What --help calls the value.
std::string placeholderOf(const Input& input) {
  switch (input.kind) {
    case Kind::date: return "DATE";
    case Kind::text: return "TEXT";
    case Kind::word: return "WORD";
    case Kind::file: return "FILE";
    case Kind::datedFlow: return "DATE|AMOUNT";
    case Kind::flag: return "";
    case Kind::digits:
    case Kind::number: break;
  }
  return "N";
}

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
  for (const catalogue::Choice& choice : input.choices) outline.values.emplace_back(choice.named);
  for (const std::string_view word : input.words) outline.values.emplace_back(word);
  return outline;
}

}  // namespace

std::vector<CommandOutline> commandOutlines() {
  std::vector<CommandOutline> outlines{
      {.name = "list", .description = "the calculators, one line each", .formats = false, .batches = false}};
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    CommandOutline outline{.name = std::string(calculator->name),
                           .description = std::string(calculator->description),
                           .binary64 = calculator->precision == catalogue::Precision::binary64};
    for (const Input& input : calculator->inputs) outline.inputs.push_back(outlineOf(input));
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

std::vector<std::string> formatNames() { return {"text", "csv", "csv-results", "json"}; }
std::vector<std::string> batchInputNames() { return {"csv", "jsonl"}; }
std::vector<std::string> batchFormatNames() { return {"csv", "jsonl", "text"}; }

}  // namespace pvns::cli
