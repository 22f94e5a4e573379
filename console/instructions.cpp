/*
 * Shows a page in one go and holds it on screen until a character arrives; use_needed_file does
 * not return for an unreadable page, so no prompt follows.
 */
#include "console/instructions.h"

#include <string>

#include "console/console.h"
#include "console/needed_file.h"
#include "console/shown_text.h"

namespace {

constexpr const char* kCannotBeRead = "Could not open instruction file";

}  // namespace

void printInstruction(const char* page_name) {
  console::use_needed_file(page_name, kCannotBeRead, [](const std::string& text) {
    console::say(console::shown_page(text.data(), text.size()));
  });
  console::say_line("\n\nEnter any character to continue...");
  console::pause();
  console::clear_screen();
}
