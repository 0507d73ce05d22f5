/*
 * Supplies inventoryEoqScreen, which ignores its Ui and returns at once.
 */
#include "calc/business/inventory_eoq.h"

namespace pvns {

void inventoryEoqScreen(Ui&) {}

}  // namespace pvns
