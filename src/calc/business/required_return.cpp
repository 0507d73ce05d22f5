/*
 * Supplies requiredReturnScreen, which ignores its Ui and returns at once.
 */
#include "calc/business/required_return.h"

namespace pvns {

void requiredReturnScreen(Ui&) {}

}  // namespace pvns
