/*
 * Runs the skill menu, whose order must match SkillLevel because the result is the level.
 */
#include "match/skill_level.h"

#include "console/console.h"
#include "console/menus.h"

int ChooseLevel() {
  static const char* const kChoices[] = {"1. Amateur", "2. Semi PRO", "3. PRO"};
  const int level = run_menu("Show the skills you have:", kChoices);
  console::clear_screen();
  return level;
}
