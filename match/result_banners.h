#pragma once
// The two banners that end an innings.

/// "Congratulations you have won the match" between two rules of 48 asterisks.
void write_win_banner();

/// "You Lost the game...." between rules of 44 and 46 asterisks.
void write_loss_banner();
