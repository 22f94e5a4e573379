#include "console/instructions.h"

#include <istream>

#include "console/console.h"
#include "console/data_file.h"
#include "console/shown_text.h"

namespace {

[[noreturn]] void page_cannot_be_read() {
  console::say_line("Could not open instruction file");
  console::end_program(1);
}

}  // namespace

void printInstruction(const char* page_name) {
  console::DataFile page(page_name);
  if (!page.is_open()) {
    page_cannot_be_read();
  }
  // Copied in blocks as it is read, so a long page stays quick and the
  // memory used does not grow with it.
  char block[4096];
  std::istream& text = page.stream();
  while (text.read(block, sizeof block) || text.gcount() > 0) {
    console::say(console::shown_page(block, static_cast<std::size_t>(text.gcount())));
  }
  if (page.read_failed()) {
    page_cannot_be_read();
  }
  console::say_line("\n\nEnter any character to continue...");
  console::pause();
  console::clear_screen();
}
