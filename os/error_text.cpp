/*
 * Words an errno value through the standard library.
 */
#include "os/error_text.h"

#include <system_error>

namespace os {

// On Windows, system_category would read it as a Windows code.
std::string error_text(int error) { return std::generic_category().message(error); }

}  // namespace os
