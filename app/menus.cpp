/*
 * Turns typed numbers into menu choices. Both loops read through read_answer and check through
 * refused, which lists the valid numbers for Validate. Validate prints the refusal itself, so the
 * loops only have to go round again.
 */
#include "app/menus.h"

#include "app/console.h"

namespace {

// Room for the largest menu (five teams) and its closing 0.
constexpr int kMostChoices = 5;

// A refused or unreadable answer reaches Validate as 0, which no menu offers.
int read_answer() {
  int answer = 0;
  if (!console::read_int(answer)) {
    return 0;
  }
  return answer;
}

bool refused(int choice_count, int answer) {
  // One slot more than the choices, all zero at first, so a closing 0 remains: a count of 3 gives
  // 1, 2, 3, 0, 0, 0.
  int allowed[kMostChoices + 1] = {};
  // The second bound keeps writes inside the array; a count of 7 would accept only 1 to 5.
  for (int choice = 1; choice <= choice_count && choice <= kMostChoices; ++choice) {
    allowed[choice - 1] = choice;
  }
  return Validate(allowed, answer);
}

}  // namespace

bool Validate(const int* allowed, int choice) {
  // Stops at the 0 before comparing it, so a choice of 0 is refused.
  for (const int* entry = allowed; *entry != 0; ++entry) {
    if (*entry == choice) {
      return false;
    }
  }
  console::say_line("Kindly enter a valid input");
  return true;
}

int run_menu(const char* const* lines, int line_count, int choice_count) {
  for (;;) {
    for (int i = 0; i < line_count; ++i) {
      console::say_line(lines[i]);
    }
    const int answer = read_answer();
    if (!refused(choice_count, answer)) {
      return answer;
    }
  }
}

int read_choice(int choice_count) {
  for (;;) {
    const int answer = read_answer();
    if (!refused(choice_count, answer)) {
      return answer;
    }
  }
}

int ChooseLevel() {
  static const char* const kLines[] = {"Show the skills you have:", "1. Amateur", "2. Semi PRO",
                                       "3. PRO"};
  // Four lines but three choices, as the first line is a heading.
  const int level = run_menu(kLines, 4, 3);
  console::clear_screen();
  return level;
}

int ChooseTeam() {
  static const char* const kLines[] = {"1. Choose a Pre-Defined team", "2. Make your own team",
                                       "3. Modify a team"};
  return run_menu(kLines, 3, 3);
}
