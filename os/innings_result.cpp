// On a console the result banner is the whole of the result: there is no
// one else to tell.

#include "os/innings_result.h"

namespace os {

void tell_innings_result(const InningsResult& /*result*/) {}

}  // namespace os
