// The innings ball by ball: scoreboard, banners, strike, overs, wickets and
// the three ways an innings ends. The clock is scripted so that every
// computer's number is known: computer[i] is what the computer plays after
// the batsman's i-th number is read.

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/delivery_rules.h"
#include "match/myscore.h"
#include "tests/support/game_run.h"
#include "tests/support/test_team.h"

namespace {
using testing_support::InProcessGame;
using testing_support::seconds_for;

// One clear holds two escape bytes. screens() cuts the output at this exact sequence, and the
// control byte test counts those two escapes, so a change here reaches both.
const std::string kClear = "\x1b[H\x1b[2J";
const std::string kPrompt = "\nEnter a number between 0 to 6 or 7 to EXIT\n";
// The game waits for a character after this line, which is why the scripted inputs have a "c"
// after a ball that brings runs or an extra.
const std::string kPause = "Enter a character to continue............\n";
const std::string kWin =
    "\n\n************************************************\n"
    "    Congratulations you have won the match   \n"
    "************************************************\n";
const std::string kLoss =
    "\n\n********************************************\n"
    " You Lost the game.... Better luck next time \n"
    "**********************************************\n";
// No pause follows this banner: the next screen, or the losing banner, comes straight after it.
const std::string kOverEnd =
    "\n\n*********************************\n"
    "           Over Complete\n"
    "*********************************\n";

// Ends with the pause text, so a test that matches the tail of a screen against it also checks
// that nothing was written between the banner and the pause.
std::string scored(int runs) {
  return "\n\n**********************************\n        Batsmen scored " + std::to_string(runs) +
         " runs\n**********************************\n\n" + kPause;
}

// The line must bring its own newline, since the closing row of stars follows it directly. Unlike
// scored(), there is no pause at the end: the game goes on to ask for a batsman or ends the
// innings.
std::string wicket_banner(const std::string& line) {
  return "\n\n*********************************\n" + line + "*********************************\n";
}

// Players are numbered from 1 in the game and from 0 here, so player n is kNames[n - 1].
const testing_support::PlayerNames kNames = {"Alpha", "Bravo",   "Charlie", "Delta",
                                             "Echo",  "Foxtrot", "Golf",    "Hotel",
                                             "India", "Juliet",  "Kilo"};

teammanagement testers() { return testing_support::side_of_eleven("Testers", kNames); }

// What is left once the innings has ended: the text written and exit status, then the roster, both
// ends and the count of clock reads as they stood at that moment.
struct Played {
  std::string output;
  int status;
  teammanagement team;
  int striker;
  int non_striker;
  int clock_reads;
};

// Plays a whole innings from scripted input. The list needs one number for each delivery number
// typed, the closing 7 and refused entries included, but none for a "c" or for a number that names
// a new batsman. The input must end the innings, by a 7 or by a result.
Played play(const InningsStart& start, const std::string& input, const std::vector<int>& computer) {
  std::vector<std::time_t> clock;
  clock.reserve(computer.size());
  for (int number : computer) {
    // The same number needs different seconds at different levels, so the conversion uses the
    // level the innings starts with.
    clock.push_back(seconds_for(start.level, number));
  }
  // Made before the innings, so that the scripted input and clock are in place first and outlive
  // it.
  InProcessGame game(input, clock);
  myscore innings(testers(), start);
  const auto result = game.run([&] { innings.show(); });
  return {result.output,
          result.status,
          innings.get_roster(),
          innings.get_striker(),
          innings.get_non_striker(),
          game.clock_reads()};
}

// Player 1 takes strike with player 2 at the other end, and no overs are done. Zero overs means no
// limit. The target is the total to be passed, not reached: with 37, the side needs 38.
InningsStart start_at(int level, int overs, int target) { return {1, 2, overs, level, target, 0}; }

// Splits an output into the screens that start with a clear.
std::vector<std::string> screens(const std::string& output) {
  std::vector<std::string> parts;
  std::size_t at = output.find(kClear);
  while (at != std::string::npos) {
    const std::size_t next = output.find(kClear, at + kClear.size());
    // For the last screen, next is npos. The count is then still far larger than the text left,
    // and substr stops at the end, so the last screen needs no case of its own. Text before the
    // first clear belongs to no screen and is dropped.
    parts.push_back(output.substr(at + kClear.size(), next - at - kClear.size()));
    at = next;
  }
  return parts;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Moves on by one byte, not by the length of the part, so overlapping matches would count too:
  // "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Gives the first match only. The scoreboard's line comes before any "Over Complete" banner on the
// same screen, which the pattern would match as well. A screen without such a line gives an empty
// string.
std::string over_line(const std::string& screen) {
  std::smatch match;
  std::regex_search(screen, match, std::regex("Over [^\n]*\n"));
  return match.str();
}

TEST(Scoreboard, FirstScreenShowsOnlyTheOpenersAndTargetPlusOne) {
  const Played p = play(start_at(SkillLevel::Amateur, 2, 37), "7\n", {3});
  const std::string slashes(50, '/');
  std::string expected = kClear + slashes + "\n                   Testers Score" +
                         std::string(21, ' ') + "\n" + slashes + "\n\n";
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    // Only the two openers have a status and runs with balls in brackets; the other nine show a
    // bare 0 after wider padding.
    if (n <= 2) {
      expected += std::string(kNames[n - 1]) + std::string(26, ' ') + "Not Out" +
                  std::string(20, ' ') + "0(0)\n";
    } else {
      expected += std::string(kNames[n - 1]) + std::string(46, ' ') + "0\n";
    }
  }
  expected += "\nExtra 0\n\n\n\n" + std::string(50, '-') +
              "\nOver 0.0  Wicket 0 || total score: 0\n38 runs more required to win....\n" +
              kPrompt;
  EXPECT_EQ(p.output, expected);
  EXPECT_EQ(p.status, 0);
}

TEST(Scoreboard, NamesShowTheirControlBytesAsQuestionMarks) {
  teammanagement side = testers();
  side.set_team_name("\x1b[2JOwn\x07");
  side.set_player(1, "\x1b]52;c;aGk=\x07", 1);
  // The two bytes of the accented letter are above 0x7f and must come through unchanged, while
  // 0x7f itself, a control byte too, becomes a question mark.
  side.set_player(3, "Caf\xc3\xa9\x7f", 1);
  InProcessGame game("7\n", {seconds_for(SkillLevel::Amateur, 3)});
  myscore innings(side, start_at(SkillLevel::Amateur, 2, 37));
  game.run([&] { innings.show(); });
  const std::string output = game.output();
  EXPECT_NE(output.find("\n                   ?[2JOwn? Score"), std::string::npos);
  EXPECT_NE(output.find("\n?]52;c;aGk=?" + std::string(26, ' ') + "Not Out"), std::string::npos);
  EXPECT_NE(output.find("\nCaf\xc3\xa9?" + std::string(46, ' ') + "0\n"), std::string::npos);
  EXPECT_EQ(output.find('\x07'), std::string::npos);
  EXPECT_EQ(occurrences(output, "\x1b"), 2U) << "no escape byte but the screen clear's two";
}

TEST(DeliveryLoop, SevenEndsTheGameAtOnceWithNothingMoreWritten) {
  const Played p = play(start_at(SkillLevel::Pro, 5, 10), "2\nc\n7\n", {1, 4});
  ASSERT_EQ(screens(p.output).size(), 2U);
  // The output must end with the second screen's prompt, so a farewell or a result banner after
  // the 7 would fail here.
  EXPECT_EQ(p.output.substr(p.output.size() - kPrompt.size()), kPrompt);
  EXPECT_EQ(p.status, 0);
}

TEST(DeliveryLoop, NumbersOutsideZeroToSevenAreReadAgainSilently) {
  // The computer's number that counts is the one drawn after the 3 is read.
  const Played p =
      play(start_at(SkillLevel::Amateur, 2, 50), "9\n-1\nthree\n3\nc\n7\n", {3, 3, 3, 5, 0});
  const auto parts = screens(p.output);
  ASSERT_EQ(parts.size(), 2U);
  // The banner must follow the prompt directly, so a complaint about a refused number, written
  // after the prompt, would show up between them.
  EXPECT_EQ(parts[0].substr(parts[0].size() - kPrompt.size() - scored(3).size()),
            kPrompt + scored(3));
  EXPECT_EQ(p.team.get_run(1), 3);
  EXPECT_EQ(p.striker, 2) << "the strike changed after 3 runs";
  EXPECT_EQ(p.clock_reads, 5) << "the clock is read after every number, refused or not";
}

TEST(DeliveryLoop, WideAndNoBallGiveAnExtraAndDoNotCountAsBalls) {
  // Two zeros make a wide, and a 6 against 0 a no ball. Neither is treated as a wicket or as runs
  // for the batsman.
  const Played p = play(start_at(SkillLevel::Amateur, 2, 50), "0\nc\n6\nc\n7\n", {0, 0, 1});
  const auto parts = screens(p.output);
  ASSERT_EQ(parts.size(), 3U);
  EXPECT_NE(parts[0].find("\n\n**********************************\n             Wide Ball"
                          "             \n**********************************\n\n" +
                          kPause),
            std::string::npos);
  EXPECT_NE(parts[1].find("\n\n**********************************\n             No Ball"
                          "             \n**********************************\n\n" +
                          kPause),
            std::string::npos);
  EXPECT_NE(parts[2].find("\nExtra 2\n"), std::string::npos);
  EXPECT_EQ(over_line(parts[2]), "Over 0.0  Wicket 0 || total score: 2\n");
  EXPECT_EQ(p.team.get_ball(1), 0);
}

TEST(DeliveryLoop, ZeroAgainstAnyOtherNumberIsADotBall) {
  const Played p = play(start_at(SkillLevel::SemiPro, 2, 50), "0\nc\n7\n", {4, 1});
  const auto parts = screens(p.output);
  ASSERT_EQ(parts.size(), 2U);
  EXPECT_NE(parts[0].find(scored(0)), std::string::npos);
  // The ball counts although nothing was scored: 0.0 becomes 0.1, and the strike stays where it
  // was.
  EXPECT_EQ(over_line(parts[1]), "Over 0.1  Wicket 0 || total score: 0\n");
  EXPECT_EQ(p.striker, 1);
  EXPECT_EQ(p.team.get_ball(1), 1);
}

TEST(DeliveryLoop, ProStopsABigShotOneAwayButTheBallCounts) {
  const Played p = play(start_at(SkillLevel::Pro, 2, 50), "5\nc\n7\n", {4, 1});
  EXPECT_NE(p.output.find(scored(0)), std::string::npos);
  EXPECT_EQ(p.team.get_Total(), 0);
  EXPECT_EQ(p.team.get_ball(1), 1);
  EXPECT_EQ(p.striker, 1);
}

TEST(DeliveryLoop, OnlyProStopsABigShotOneAway) {
  // A 5 against the computer's 4 at each level.
  struct Case {
    int level;
    int runs;
  };
  for (const Case c :
       {Case{SkillLevel::Amateur, 5}, Case{SkillLevel::SemiPro, 5}, Case{SkillLevel::Pro, 0}}) {
    const Played p = play(start_at(c.level, 2, 50), "5\nc\n7\n", {4, 1});
    EXPECT_NE(p.output.find(scored(c.runs)), std::string::npos) << "level " << c.level;
    EXPECT_EQ(p.team.get_run(1), c.runs) << "level " << c.level;
    EXPECT_EQ(p.team.get_ball(1), 1) << "level " << c.level;
  }
}

TEST(DeliveryLoop, OneAndThreeChangeStrikeFiveDoesNot) {
  struct Case {
    int shot;
    int striker_after;
  };
  for (const Case c : {Case{1, 2}, Case{3, 2}, Case{5, 1}, Case{2, 1}, Case{4, 1}, Case{6, 1}}) {
    const std::string input = std::to_string(c.shot) + "\nc\n7\n";
    // The computer must not match the shot, which would be a wicket, nor play 0, which would turn
    // the 6 into a no ball. So it plays 1, or 2 when the shot is itself a 1.
    const Played p = play(start_at(SkillLevel::Amateur, 2, 50), input, {c.shot == 1 ? 2 : 1, 0});
    EXPECT_EQ(p.striker, c.striker_after) << c.shot;
    EXPECT_EQ(p.team.get_run(1), c.shot) << c.shot;
  }
}

TEST(DeliveryLoop, SixthBallEndsTheOverAndTheNextScreenFollowsAtOnce) {
  // Five dot balls, then a single off the sixth: the batsmen cross for the
  // run and again at the over end, so the scorer keeps the strike.
  const Played p = play(start_at(SkillLevel::Amateur, 3, 50),
                        "0\nc\n0\nc\n0\nc\n0\nc\n0\nc\n1\nc\n7\n", {2, 2, 2, 2, 2, 2, 2});
  const auto parts = screens(p.output);
  ASSERT_EQ(parts.size(), 7U);
  // The input has a "c" for the single's pause but none for the end of the over, so the banner has
  // to come right after that pause text and wait for nothing.
  EXPECT_EQ(parts[5].substr(parts[5].size() - kOverEnd.size() - scored(1).size()),
            scored(1) + kOverEnd);
  EXPECT_EQ(over_line(parts[6]), "Over 1.0  Wicket 0 || total score: 1\n");
  EXPECT_EQ(p.striker, 1);
  EXPECT_EQ(p.team.get_ball(1), 6);
}

TEST(DeliveryLoop, AnEvenOverEndChangesTheEnds) {
  const Played p = play(start_at(SkillLevel::Amateur, 3, 50),
                        "2\nc\n2\nc\n2\nc\n2\nc\n2\nc\n2\nc\n7\n", {0, 0, 0, 0, 0, 0, 0});
  // Twos leave the strike alone, so only the change at the end of the over moves it. The 12 runs
  // stay with player 1.
  EXPECT_EQ(p.striker, 2);
  EXPECT_EQ(p.team.get_run(1), 12);
}

// Five twos make 10, which equals the target and does not win. The sixth makes 12 on the last ball
// of the only over, so the win has to be settled before the end of the over is announced or a loss
// declared.
TEST(DeliveryLoop, WinningOnTheLastBallShowsTheWinBannerOnly) {
  const Played p = play(start_at(SkillLevel::Amateur, 1, 10),
                        "2\nc\n2\nc\n2\nc\n2\nc\n2\nc\n2\nc\n", {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(p.output.substr(p.output.size() - scored(2).size() - kWin.size()), scored(2) + kWin);
  EXPECT_EQ(p.output.find("Over Complete"), std::string::npos);
  EXPECT_EQ(p.output.find("You Lost"), std::string::npos);
  EXPECT_EQ(p.status, 0);
}

TEST(DeliveryLoop, AWidePastTheTargetWins) {
  // The 2 brings the total level with the target and play goes on; the wide then makes it 3.
  // Extras count towards the chase.
  const Played p = play(start_at(SkillLevel::Amateur, 1, 2), "2\nc\n0\nc\n", {1, 0});
  EXPECT_EQ(p.output.substr(p.output.size() - kWin.size()), kWin);
  EXPECT_EQ(p.team.get_Total(), 3);
}

TEST(DeliveryLoop, WithATargetOfZeroTheFirstRunWins) {
  // The dot ball leaves 0 against a target of 0, which is not past it, so a second screen appears
  // before the single wins.
  const Played p = play(start_at(SkillLevel::Amateur, 0, 0), "0\nc\n1\nc\n", {2, 0});
  EXPECT_EQ(screens(p.output).size(), 2U);
  EXPECT_EQ(p.output.substr(p.output.size() - kWin.size()), kWin);
}

TEST(DeliveryLoop, TheTenthWicketEndsTheInningsWithoutANewBatsman) {
  // Nine wickets, each answered with the next player in, then the tenth on
  // the sixth ball of the second over.
  std::string input;
  std::vector<int> computer;
  for (int w = 0; w < 9; ++w) {
    // Each 4 meets a 4 and is bowled out. The replacements are players 3 to 11, each named once,
    // so the tenth wicket finds nobody left to come in.
    input += "4\n" + std::to_string(w + 3) + "\n";
    computer.push_back(4);
  }
  input += "4\n";
  computer.push_back(4);
  const Played p = play(start_at(SkillLevel::Amateur, 5, 50), input, computer);
  const std::string last = wicket_banner("     Wicket Bowled Out\n") + kLoss;
  EXPECT_EQ(p.output.substr(p.output.size() - last.size()), last);
  EXPECT_EQ(occurrences(p.output, "\nNew Batsmans no: "), 9U) << "none after the tenth";
  // Searches only from the last clear, because the sixth ball ended the first over and its banner
  // is rightly on an earlier screen.
  EXPECT_EQ(p.output.find("Over Complete", p.output.rfind(kClear)), std::string::npos);
  EXPECT_EQ(p.status, 0);
}

TEST(DeliveryLoop, EachWicketKindHasItsLine) {
  struct Case {
    int shot;
    const char* line;
    int status;
  };
  // Shot 0 has no row, because 0 against 0 is a wide and not a wicket.
  for (const Case c : {Case{1, "     Wicket LBW \n", PlayerStatus::Lbw},
                       Case{2, "     Wicket LBW \n", PlayerStatus::Lbw},
                       Case{3, "     Wicket Run Out \n", PlayerStatus::RunOut},
                       Case{4, "     Wicket Bowled Out\n", PlayerStatus::BowledOut},
                       Case{5, "     Wicket Caught Out\n", PlayerStatus::CaughtOut},
                       Case{6, "     Wicket Caught Out\n", PlayerStatus::CaughtOut}}) {
    // The 3 names the new batsman. It follows the shot with no "c" between, as a wicket has no
    // pause.
    const std::string input = std::to_string(c.shot) + "\n3\n7\n";
    const Played p = play(start_at(SkillLevel::Amateur, 2, 50), input, {c.shot, 1});
    EXPECT_NE(p.output.find(wicket_banner(c.line) + "\nNew Batsmans no: " + kClear),
              std::string::npos)
        << c.shot;
    EXPECT_EQ(p.team.get_status(1), c.status);
    EXPECT_EQ(p.team.get_status(3), PlayerStatus::NotOut);
    // The ball that took the wicket is counted against the batsman who is out.
    EXPECT_EQ(p.team.get_ball(1), 1);
    EXPECT_EQ(p.striker, 3) << "the new batsman takes strike";
  }
}

TEST(DeliveryLoop, AWicketOnTheLastBallAsksForTheBatsmanThenLoses) {
  // Five dot balls, then a 3 against 3 on the last ball of the only over. Player 11 is still asked
  // for and marked not out, although he never faces a ball.
  const Played p = play(start_at(SkillLevel::Amateur, 1, 50),
                        "0\nc\n0\nc\n0\nc\n0\nc\n0\nc\n3\n11\n", {1, 1, 1, 1, 1, 3});
  const std::string last =
      wicket_banner("     Wicket Run Out \n") + "\nNew Batsmans no: " + kOverEnd + kLoss;
  EXPECT_EQ(p.output.substr(p.output.size() - last.size()), last);
  EXPECT_EQ(p.team.get_status(11), PlayerStatus::NotOut);
}

TEST(DeliveryLoop, ANewBatsmanOnTheSixthBallEndsAtTheOtherEnd) {
  // Player 5 first takes the strike from the dismissed player 1, then the end of the over swaps
  // the ends and leaves player 2 on strike.
  const Played p = play(start_at(SkillLevel::Amateur, 3, 50),
                        "0\nc\n0\nc\n0\nc\n0\nc\n0\nc\n2\n5\n7\n", {1, 1, 1, 1, 1, 2, 0});
  EXPECT_EQ(p.striker, 2);
  EXPECT_EQ(p.non_striker, 5);
}

TEST(DeliveryLoop, NewBatsmanNumbersOutsideTheTeamAreAskedAgain) {
  const Played p = play(start_at(SkillLevel::Amateur, 2, 50), "2\n0\n12\nnine\n-3\n9\n7\n", {2, 0});
  // Four refused answers (0, 12, a word and -3) and the accepted 9 make five prompts. Here a
  // refusal repeats the question, unlike a refused delivery number.
  EXPECT_EQ(occurrences(p.output, "\nNew Batsmans no: "), 5U);
  EXPECT_EQ(p.striker, 9);
}

TEST(DeliveryLoop, NamingTheNonStrikerPutsHimAtBothEnds) {
  const Played p = play(start_at(SkillLevel::Amateur, 2, 50), "2\n2\n1\nc\n7\n", {2, 0, 0});
  // The single makes the batsmen cross, but with player 2 at both ends the swap changes nothing.
  EXPECT_EQ(p.striker, 2);
  EXPECT_EQ(p.non_striker, 2);
  EXPECT_EQ(p.team.get_run(2), 1) << "he faces again after the single";
}

TEST(DeliveryLoop, TheDismissedBatsmanOrAnOutPlayerCanComeBackNotOut) {
  const Played self = play(start_at(SkillLevel::Amateur, 2, 50), "2\n1\n7\n", {2, 0});
  EXPECT_EQ(self.team.get_status(1), PlayerStatus::NotOut);
  EXPECT_EQ(self.striker, 1);

  // Player 1 hits 4, then is out to a 2. Player 3 replaces him and is run out, and player 1
  // returns to score 2. That is 4 + 2 = 6 runs from three balls, the wicket ball included.
  const Played back =
      play(start_at(SkillLevel::Amateur, 2, 50), "4\nc\n2\n3\n3\n1\n2\nc\n7\n", {0, 2, 3, 0, 0});
  EXPECT_EQ(back.team.get_status(1), PlayerStatus::NotOut);
  EXPECT_EQ(back.team.get_status(3), PlayerStatus::RunOut);
  EXPECT_EQ(back.team.get_run(1), 6) << "his earlier runs stay and grow";
  EXPECT_EQ(back.team.get_ball(1), 3);
}

TEST(DeliveryLoop, WithNoOverLimitTheOversGoOnPastOne) {
  std::string input;
  std::vector<int> computer;
  for (int ball = 0; ball < 18; ++ball) {
    input += "0\nc\n";
    computer.push_back(3);
  }
  input += "7\n";
  computer.push_back(3);
  const Played p = play(start_at(SkillLevel::Amateur, 0, 40), input, computer);
  const auto parts = screens(p.output);
  // Eighteen dot balls are three full overs, and the 7 is typed on the screen after them.
  EXPECT_EQ(over_line(parts.back()), "Over 3.0  Wicket 0 || total score: 0\n");
  EXPECT_EQ(p.output.find("You Lost"), std::string::npos);
}

TEST(DeliveryLoop, TheOversCountGoesPastThirtyTwoBits) {
  std::string input;
  std::vector<int> computer;
  for (int ball = 0; ball < 12; ++ball) {
    input += "0\nc\n";
    computer.push_back(3);
  }
  input += "7\n";
  computer.push_back(3);
  InningsStart start = start_at(SkillLevel::Amateur, 0, 40);
  // One below the largest signed 32-bit value. Twelve dot balls add two overs, and the second
  // carries the count to 2147483648, which such an integer cannot hold.
  start.overs_done = 2147483646;
  const Played p = play(start, input, computer);
  const auto parts = screens(p.output);
  ASSERT_EQ(parts.size(), 13U);
  EXPECT_EQ(over_line(parts[0]), "Over 2147483646.0  Wicket 0 || total score: 0\n");
  EXPECT_EQ(over_line(parts[6]), "Over 2147483647.0  Wicket 0 || total score: 0\n");
  EXPECT_EQ(over_line(parts[12]), "Over 2147483648.0  Wicket 0 || total score: 0\n");
  EXPECT_EQ(p.output.find("You Lost"), std::string::npos);
}

TEST(DeliveryLoop, TheLargestOverLimitIsStillMet) {
  std::string input;
  std::vector<int> computer;
  for (int ball = 0; ball < 6; ++ball) {
    input += "0\nc\n";
    computer.push_back(3);
  }
  InningsStart start = start_at(SkillLevel::Amateur, 2147483647, 40);
  // One over short of the limit, so these six balls complete the last one. The input has no 7: the
  // innings must end by itself, as a loss.
  start.overs_done = 2147483646;
  const Played p = play(start, input, computer);
  EXPECT_EQ(p.output.substr(p.output.size() - kOverEnd.size() - kLoss.size()), kOverEnd + kLoss);
}

TEST(DeliveryLoop, ALongInningsNeverShowsATotalPastTheTarget) {
  // The batsman blocks every ball while the clock moves on a second a ball:
  // the side can only score from wides, so the chase takes thousands of balls.
  std::string input;
  std::vector<std::time_t> clock;
  // More than enough balls: 400 overs allow 2400 counted balls and the 301st wide wins, so the
  // innings is over within 2700.
  for (int ball = 0; ball < 5000; ++ball) {
    input += "0\nc\n";
    clock.push_back(1000 + ball);
  }
  InProcessGame game(input, clock);
  myscore innings(testers(), start_at(SkillLevel::Amateur, 400, 300));
  const auto result = game.run([&] { innings.show(); });
  // The groups are overs, balls, wickets and total, in that order. Asking for digits after "Over"
  // keeps the "Over Complete" banners out.
  const std::regex over("Over (\\d+)\\.(\\d+)  Wicket (\\d+) \\|\\| total score: (\\d+)\n");
  int screens_seen = 0;
  for (auto it = std::sregex_iterator(result.output.begin(), result.output.end(), over);
       it != std::sregex_iterator(); ++it) {
    ++screens_seen;
    // A total of 301 would win at once, before another screen is drawn. In the same way a sixth
    // ball shows as the next over's 0, and a tenth wicket ends the innings.
    EXPECT_LE(std::stoi((*it)[4]), 300);
    EXPECT_LE(std::stoi((*it)[2]), 5);
    EXPECT_LE(std::stoi((*it)[3]), 9);
  }
  // Without this, output that never matched the pattern would pass the loop above unchecked.
  EXPECT_GT(screens_seen, 1000);
  EXPECT_EQ(result.status, 0);
  // The size is checked first because the subtractions below are unsigned: with a shorter output
  // the start would wrap round to a huge position and substr would throw.
  const bool ended_by_rule = result.output.size() >= kWin.size() &&
                             (result.output.substr(result.output.size() - kWin.size()) == kWin ||
                              result.output.substr(result.output.size() - kLoss.size()) == kLoss);
  EXPECT_TRUE(ended_by_rule);
}

}  // namespace
