#include "console/instructions.h"

#include <string>

#include "console/console.h"
#include "console/data_file.h"
#include "console/shown_text.h"

namespace {

constexpr const char* kCannotBeRead = "Could not open instruction file";

}  // namespace

void printInstruction(const char* page_name) {
  const console::DataFile page(page_name);
  if (!page.is_open()) {
    console::give_up_on(page, kCannotBeRead);
  }
  const std::string& text = page.text();
  console::say(console::shown_page(text.data(), text.size()));
  if (page.read_failed()) {
    console::give_up_on(page, kCannotBeRead);
  }
  console::say_line("\n\nEnter any character to continue...");
  console::pause();
  console::clear_screen();
}
