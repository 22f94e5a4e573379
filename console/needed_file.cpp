/*
 * Writes both messages before end_program, as nothing after that call runs.
 */
#include "console/needed_file.h"

#include "console/console.h"

namespace console {

void give_up_on(const os::DataFile& file, const char* message) {
  say_line(message);
  report_problem(file.problem());
  end_program(1);
}

}  // namespace console
