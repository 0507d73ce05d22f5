#include "calc/timevalue/future_value.h"

namespace pvns {

void futureValueScreen(Ui&) {}

}  // namespace pvns
