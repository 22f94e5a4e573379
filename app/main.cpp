#include "app/cricket_game.h"

int main() { return run_cricket(); }
