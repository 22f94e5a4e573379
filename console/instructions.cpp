#include "console/instructions.h"

#include <fstream>

#include "console/console.h"
#include "console/data_location.h"

void printInstruction(const char* page_name) {
  std::ifstream page(data_file_path(page_name));
  if (!page.is_open()) {
    console::say_line("Could not open instruction file");
    console::end_program(1);
  }
  // Copied in blocks rather than char by char: the page comes out unchanged
  // either way, and a long page stays quick.
  char block[4096];
  std::ostream& out = console::out();
  while (page.read(block, sizeof block) || page.gcount() > 0) {
    out.write(block, page.gcount());
  }
  console::say_line("\n\nEnter any character to continue...");
  console::pause();
  console::clear_screen();
}
