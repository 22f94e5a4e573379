#pragma once

/// The whole program from the main menu to the end of the chosen mode;
/// returns the exit status.
int run_cricket();
