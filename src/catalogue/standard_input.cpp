/*
 * Holds the current input stream in one file-scope pointer, which nested scope objects replace and
 * restore in reverse order.
 */
#include "catalogue/standard_input.h"

namespace pvns::catalogue {

namespace {

std::FILE* current = nullptr;

}  // namespace

std::FILE* standardInput() { return current; }

StandardInputFrom::StandardInputFrom(std::FILE* in) : before_(current) { current = in; }

StandardInputFrom::~StandardInputFrom() { current = before_; }

}  // namespace pvns::catalogue
