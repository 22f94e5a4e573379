#pragma once
// Every banner the innings writes between its star rules: what a ball was
// worth, the extras, the wickets, the end of an over, and the win and loss.
// In innings_banners.cpp; tested through the innings
// (tests/delivery_loop_test.cpp) and the golden transcripts.

/// "Batsmen scored N runs" between two rules of 34 asterisks.
void write_runs_banner(int runs);

/// "Wide Ball" (0 against 0) or "No Ball" (6 against 0) between two rules
/// of 34 asterisks.
void write_extra_banner(bool wide);

/// The kind of wicket (a WicketKind) between two rules of 33 asterisks.
void write_wicket_banner(int kind);

/// "Over Complete" between two rules of 33 asterisks.
void write_over_complete_banner();

/// "Congratulations you have won the match" between two rules of 48 asterisks.
void write_win_banner();

/// "You Lost the game...." between rules of 44 and 46 asterisks.
void write_loss_banner();
