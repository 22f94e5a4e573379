/*
 * Prints choices and reads numbers, repeating until an offered one arrives. Both loops pass the
 * answer from read_answer to refused, which builds the list that Validate walks and leaves the
 * refusal message to it.
 */
#include "console/menus.h"

#include <vector>

#include "console/console.h"

namespace {

// An answer that is not a number is passed to Validate as 0, which no menu
// offers, so it is refused like any other invalid choice.
int read_answer() {
  int answer = 0;
  if (!console::read_int(answer)) {
    return 0;
  }
  return answer;
}

bool refused(std::size_t choice_count, int answer) {
  std::vector<int> allowed;
  allowed.reserve(choice_count + 1);
  for (std::size_t choice = 1; choice <= choice_count; ++choice) {
    allowed.push_back(static_cast<int>(choice));
  }
  // The closing 0 is what stops Validate: 3 choices give 1, 2, 3, 0, so an answer of 0 matches
  // nothing.
  allowed.push_back(0);
  return Validate(allowed.data(), answer);
}

}  // namespace

bool Validate(const int* allowed, int choice) {
  for (const int* entry = allowed; *entry != 0; ++entry) {
    if (*entry == choice) {
      return false;
    }
  }
  console::say_line("Kindly enter a valid input");
  return true;
}

int run_menu(const char* heading, const char* const* choices, std::size_t choice_count) {
  for (;;) {
    if (heading != nullptr) {
      console::say_line(heading);
    }
    for (std::size_t i = 0; i < choice_count; ++i) {
      console::say_line(choices[i]);
    }
    const int answer = read_answer();
    if (!refused(choice_count, answer)) {
      return answer;
    }
  }
}

int read_choice(int choice_count) {
  // A negative count would become a huge std::size_t; as 0 it leaves no choices, so every answer
  // is refused.
  const std::size_t count = choice_count > 0 ? static_cast<std::size_t>(choice_count) : 0;
  for (;;) {
    const int answer = read_answer();
    if (!refused(count, answer)) {
      return answer;
    }
  }
}
