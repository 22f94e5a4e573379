// The browser build's C library (musl) words some reasons otherwise than
// Linux's: those that the game can meet are given in Linux's words here, so
// that a stream or a data file that fails under the Node runner is reported
// as the Linux game reports it ("Input/output error", not "I/O error").

#include <cerrno>
#include <system_error>

#include "os/error_text.h"

namespace os {

std::string error_text(int error) {
  switch (error) {
    case EIO:
      return "Input/output error";
    case ENOMEM:
      return "Cannot allocate memory";
    case ENAMETOOLONG:
      return "File name too long";
    case ELOOP:
      return "Too many levels of symbolic links";
    case EMFILE:
      return "Too many open files";
    case EOVERFLOW:
      return "Value too large for defined data type";
    case EDQUOT:
      return "Disk quota exceeded";
    case ETIMEDOUT:
      return "Connection timed out";
    case ENOTCONN:
      return "Transport endpoint is not connected";
    default:
      return std::generic_category().message(error);
  }
}

}  // namespace os
