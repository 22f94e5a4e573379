/*
 * Asks how to get a batting side; the choices stand in TeamOption's order.
 */
#include "roster/team_option.h"

#include "console/menus.h"

int ChooseTeam() {
  static const char* const kChoices[] = {"1. Choose a Pre-Defined team", "2. Make your own team",
                                         "3. Modify a team"};
  return run_menu(kChoices);
}
