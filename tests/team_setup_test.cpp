// Team setup seen through the roster it leaves behind; the exact dialogue
// of each way is in the golden transcripts.

#include <string>

#include <gtest/gtest.h>

#include "roster/teammanagement.h"
#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/special_files.h"

namespace {
using testing_support::InDirectory;
using testing_support::InProcessGame;
using testing_support::WorkDir;

// What one run of management() leaves: the roster, and what the run wrote and returned.
struct AfterSetup {
  teammanagement team;
  std::string output;
  int status;
  std::string errors;  // what went to standard error
};

// Runs management() in this process with `input` as the typed lines. Team files are looked for in
// ".", so `dir` has to be the current folder before the run starts.
AfterSetup set_up_in(const WorkDir& dir, int option, const std::string& input) {
  const InDirectory here(dir.path());
  InProcessGame game(input, {});
  AfterSetup result;
  result.team.team_option = option;
  // The lambda works on result.team by reference, so the roster can still be read after a run that
  // ended with a failure status.
  result.status = game.run([&] { result.team.management(); }).status;
  result.output = game.output();
  result.errors = game.errors();
  return result;
}

// Each call gets a new folder, so a test that sets up two teams compares runs that share no files.
AfterSetup set_up(int option, const std::string& input) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  return set_up_in(dir, option, input);
}

// 0 and 4 lie just outside the options 1 to 3 used by the other tests. Empty output means that not
// even the list of teams was shown.
TEST(Management, AnUnknownOptionDoesNothing) {
  for (int option : {0, 4, -1}) {
    const AfterSetup s = set_up(option, "1\n");
    EXPECT_EQ(s.output, "");
    EXPECT_STREQ(s.team.get_t_name(), "");
  }
}

// The list has five teams, so 9 is passed over and the next line, 4, picks SriLanka. Names from a
// file keep the blank that follows the type code.
TEST(Func1, LoadsTheChosenTeamFile) {
  const AfterSetup s = set_up(1, "9\n4\n");
  EXPECT_STREQ(s.team.get_t_name(), "SriLanka");
  EXPECT_STREQ(s.team.get_name(1), " Sri Player 1");
  EXPECT_STREQ(s.team.get_name(11), " Sri Player 11");
  EXPECT_EQ(s.team.get_type_code(2), 2);
  EXPECT_EQ(s.team.get_Total(), 0);
}

// A Ctrl-Z byte is an ordinary character of a name, on every system: the
// players after it are read as usual.
TEST(Func1, ACtrlZInANameIsJustAByteOfIt) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  dir.write_file("India", "1 Arjun\x1aMalhotra\r\n2 Second\r\n3 Third\n");
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  EXPECT_EQ(s.status, 0);
  EXPECT_STREQ(s.team.get_name(1), " Arjun\x1aMalhotra");
  EXPECT_STREQ(s.team.get_name(2), " Second");
  EXPECT_STREQ(s.team.get_name(3), " Third");
  // Stored and shown names differ: the byte stays in the roster and only the listing turns it into
  // a question mark. Of the two blanks after each number, one is the name's own first character.
  EXPECT_NE(s.output.find("1.  Arjun?Malhotra\n2.  Second\n3.  Third\n"), std::string::npos)
      << s.output;
}

TEST(Func2, StoresTypedPlayersWithAcceptedTypeCodes) {
  // The line "x" sits between the team name and the first player, and the roster keeps no trace of
  // it.
  std::string input = "Owls\nx\n";
  for (int n = 1; n <= 11; ++n) {
    // Player 3 gives 0, 5, 7 and "bat" before the valid code 3 % 4 + 1 = 4. Each must be refused
    // and asked again; if one were accepted, the lines after it would be read as the wrong
    // answers.
    input += "Owl " + std::to_string(n) + "\n" + (n == 3 ? "0\n5\n7\nbat\n" : "") +
             std::to_string((n % 4) + 1) + "\n";
  }
  const AfterSetup s = set_up(2, input);
  EXPECT_STREQ(s.team.get_t_name(), "Owls");
  for (int n = 1; n <= 11; ++n) {
    // Typed names have no blank in front, unlike those read from a file.
    EXPECT_EQ(s.team.get_name(n), "Owl " + std::to_string(n));
    EXPECT_EQ(s.team.get_type_code(n), (n % 4) + 1);
    EXPECT_EQ(s.team.get_status(n), PlayerStatus::YetToBat);
  }
  EXPECT_EQ(s.team.get_Total(), 0);
}

TEST(Func3, ARenameChangesThatPlayersNameOnly) {
  const AfterSetup plain = set_up(1, "2\n");
  // Team 2, player 5, the new name, then 0 to finish. The plain run loads the same team with
  // option 1, as the roster to compare with.
  const AfterSetup renamed = set_up(3, "2\n5\nNew Name Here\n0\n");
  for (int n = 1; n <= 11; ++n) {
    if (n == 5) {
      EXPECT_STREQ(renamed.team.get_name(n), "New Name Here");
    } else {
      EXPECT_STREQ(renamed.team.get_name(n), plain.team.get_name(n));
    }
    EXPECT_EQ(renamed.team.get_type_code(n), plain.team.get_type_code(n));
  }
}

TEST(Func3, OnlyTheMiddleOrderCanBeRenamed) {
  // 1, 11, -4 and x are each refused before a name is asked for, so the following line is read as
  // a new player number. 10 is accepted and takes the next line as its name; 0 finishes.
  const AfterSetup s = set_up(3, "2\n1\n11\n-4\nx\n10\nLast Renamable\n0\n");
  EXPECT_STREQ(s.team.get_name(10), "Last Renamable");
  EXPECT_STREQ(s.team.get_name(1), " Pak Player 1");
  EXPECT_STREQ(s.team.get_name(11), " Pak Player 11");
  const std::string refused = "Invalid Input\n";
  std::size_t count = 0;
  // Searching on from at + 1 keeps the same match from being counted twice.
  for (auto at = s.output.find(refused); at != std::string::npos;
       at = s.output.find(refused, at + 1)) {
    ++count;
  }
  // One for each of 1, 11, -4 and x; the closing 0 adds none.
  EXPECT_EQ(count, 4U);
}

TEST(PrintTeam, NamesAreListedWithTheirControlBytesShownAsQuestionMarks) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  // Escape, bell, tab and delete each show as one question mark. The carriage return in entry 3
  // belongs to the line end and shows nothing, and the two bytes of the accented letter in entry 5
  // pass unchanged.
  std::string team = "1 \x1b]52;c;aGk=\x07\n2 \x1b[6n\n3 Tab\there\r\n4 Del\x7f\n5 Ren\xc3\xa9\n";
  for (int n = 6; n <= 11; ++n) {
    team += "1 Player " + std::to_string(n) + "\n";
  }
  dir.write_file("India", team);
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  std::string expected =
      "1. India\n2. Pakistan\n3. Australia\n4. SriLanka\n5. England\nYour team India :\n"
      "1.  ?]52;c;aGk=?\n2.  ?[6n\n3.  Tab?here\n4.  Del?\n5.  Ren\xc3\xa9\n";
  for (int n = 6; n <= 11; ++n) {
    expected += std::to_string(n) + ".  Player " + std::to_string(n) + "\n";
  }
  // The whole output is compared, so a stray control byte or an extra line anywhere would fail.
  EXPECT_EQ(s.output, expected);
  EXPECT_STREQ(s.team.get_name(1), " \x1b]52;c;aGk=\x07") << "the stored name is unchanged";
}

// C1 controls, raw and in UTF-8, in the names of a team file; a name whose
// 28th byte ends a character; names in UTF-8 that show as they are.
TEST(PrintTeam, C1ControlsInNamesAreShownAsQuestionMarks) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  // The blank, 24 digits and the dash's three bytes fill the 28 bytes a name can hold, so the dash
  // is kept whole and " dash" is dropped.
  const std::string cut_inside = " 123456789012345678901234\xE2\x80\x94 dash";  // 25 + 3
  // The literals are split because a hex escape takes in every hex digit after it: "\x9B2J" would
  // read the 2 as part of the escape. A control shows as one question mark whether it is the two
  // bytes C2 9B or the single byte 9B.
  std::string team =
      "1 Vik\xC2\x9B"
      "2J\xC2\x9B"
      "1;1HHACKED\n"
      "2 Vikram\xC2\x9B"
      "1;3r\n"
      "3 Raw\x9B"
      "2J\n"
      "4 Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\n"
      "5" +
      cut_inside + "\n";
  for (int n = 6; n <= 11; ++n) {
    team += "1 Player " + std::to_string(n) + "\n";
  }
  dir.write_file("India", team);
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  std::string expected =
      "1. India\n2. Pakistan\n3. Australia\n4. SriLanka\n5. England\nYour team India :\n"
      "1.  Vik?2J?1;1HHACKED\n2.  Vikram?1;3r\n3.  Raw?2J\n"
      "4.  Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\n5.  123456789012345678901234\xE2\x80\x94\n";
  for (int n = 6; n <= 11; ++n) {
    expected += std::to_string(n) + ".  Player " + std::to_string(n) + "\n";
  }
  EXPECT_EQ(s.output, expected);
  EXPECT_STREQ(s.team.get_name(2),
               " Vikram\xC2\x9B"
               "1;3r")
      << "the stored name is unchanged";
}

// The cut at a name's 28th byte falls before a character that would not
// fit whole, so the listing never shows half of one as a '?'.
TEST(PrintTeam, ANameIsCutBeforeACharacterThatWouldNotFitWhole) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  // The blank and 26 digits, then a three-byte dash at bytes 28 to 30.
  std::string team = "1 12345678901234567890123456\xE2\x80\x94 and more\n";
  // The blank and nine CJK characters fill the 28 bytes exactly.
  team += "2 東京読売ジャイアンツ\n";
  for (int n = 3; n <= 11; ++n) {
    team += "1 Player " + std::to_string(n) + "\n";
  }
  dir.write_file("India", team);
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  EXPECT_STREQ(s.team.get_name(1), " 12345678901234567890123456");
  EXPECT_STREQ(s.team.get_name(2), " 東京読売ジャイアン");
  EXPECT_NE(
      s.output.find("\n1.  12345678901234567890123456\n2.  東京読売ジャイアン\n3.  Player 3\n"),
      std::string::npos)
      << s.output;
}

// A NUL in a team file's name shows as '?' like every other control byte,
// and the name goes on after it.
TEST(Func1, ANulInANameShowsAsAQuestionMark) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  std::string team("1 Arjun\0Malhotra\n", 17);
  team += "2 " + std::string(26, 'n') + std::string(1, '\0') + "tail\n";
  for (int n = 3; n <= 11; ++n) {
    team += "1 Player " + std::to_string(n) + "\n";
  }
  dir.write_file("India", team);
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  EXPECT_STREQ(s.team.get_name(1), " Arjun?Malhotra");
  EXPECT_STREQ(s.team.get_name(2), " nnnnnnnnnnnnnnnnnnnnnnnnnn?");
  EXPECT_NE(s.output.find("\n1.  Arjun?Malhotra\n2.  nnnnnnnnnnnnnnnnnnnnnnnnnn?\n3.  Player 3\n"),
            std::string::npos)
      << s.output;
}

// Typed names: a NUL (Ctrl-Space at a terminal) counts as one character and
// shows as '?'; accented and CJK names are cut on whole characters.
TEST(Func2, TypedNamesKeepTheirNulsAsQuestionMarksAndAreCutOnWholeCharacters) {
  std::string input = "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü\nx\n";
  input += std::string("Arjun\0Malhotra\n1\n", 17);
  input += "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ\n2\n";
  input += "東京読売ジャイアンツ野球部\n3\n";
  for (int n = 4; n <= 11; ++n) {
    input += "Owl " + std::to_string(n) + "\n1\n";
  }
  const AfterSetup s = set_up(2, input);
  EXPECT_STREQ(s.team.get_t_name(), "ÄÖÜäöüßÄÖ");
  EXPECT_STREQ(s.team.get_name(1), "Arjun?Malhotra");
  EXPECT_STREQ(s.team.get_name(2), "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅ");
  EXPECT_STREQ(s.team.get_name(3), "東京読売ジャイアン");
  EXPECT_EQ(s.team.get_type_code(3), 3);
  EXPECT_STREQ(s.team.get_name(4), "Owl 4");
  EXPECT_NE(s.output.find("Your team ÄÖÜäöüßÄÖ :\n1. Arjun?Malhotra\n2. ÅÅÅÅÅÅÅÅÅÅÅÅÅÅ\n"
                          "3. 東京読売ジャイアン\n4. Owl 4\n"),
            std::string::npos)
      << s.output;
}

TEST(Func2, ANulInTheTeamNameShowsAsAQuestionMark) {
  std::string input("Mumbai\0Indians\nx\n", 17);
  for (int n = 1; n <= 11; ++n) {
    input += "Owl " + std::to_string(n) + "\n1\n";
  }
  const AfterSetup s = set_up(2, input);
  EXPECT_STREQ(s.team.get_t_name(), "Mumbai?Indians");
  EXPECT_NE(s.output.find("Your team Mumbai?Indians :\n1. Owl 1\n"), std::string::npos) << s.output;
}

TEST(Func3, ANewNameWithANulShowsItAsAQuestionMark) {
  const AfterSetup s = set_up(3, std::string("2\n5\nNew\0Name\n0\n", 15));
  EXPECT_STREQ(s.team.get_name(5), "New?Name");
  EXPECT_NE(s.output.find("\n5. New?Name\n6.  Pak Player 6\n"), std::string::npos) << s.output;
}

// Saved by an editor that starts UTF-8 files with a byte-order mark.
TEST(Func1, AByteOrderMarkBeforeTheFirstEntryIsSkipped) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  std::string team =
      "\xEF\xBB\xBF"
      "1 Arjun Malhotra\r\n";
  for (int n = 2; n <= 11; ++n) {
    team += "2 Player " + std::to_string(n) + "\r\n";
  }
  dir.write_file("India", team);
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  // An entry that does not begin with a number gets type code 0, so a 1 here shows that the mark
  // was gone before the number was read.
  EXPECT_EQ(s.team.get_type_code(1), 1);
  EXPECT_STREQ(s.team.get_name(1), " Arjun Malhotra");
  EXPECT_STREQ(s.team.get_name(2), " Player 2");
  EXPECT_EQ(s.errors, "");
}

TEST(Func1, AUtf16TeamFileIsRefusedWithItsReason) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  // The length is given because the text holds zero bytes, at the first of which a plain C string
  // would end: two bytes of mark and four two-byte units make 10.
  dir.write_file("India", std::string("\xFF\xFE"
                                      "1\0 \0A\0\n\0",
                                      10));
  const AfterSetup s = set_up_in(dir, 1, "1\n");
  // The list comes first because the file is opened only after a team is chosen. The player sees
  // the short message, while the reason goes to standard error.
  EXPECT_EQ(s.output,
            "1. India\n2. Pakistan\n3. Australia\n4. SriLanka\n5. England\n"
            "Could not open team file\n");
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.errors,
            "cricket: cannot open India (looked in .): saved as UTF-16; save it as UTF-8\n");
}

// The cases come from special_file_cases(), so which kinds are tried depends on the platform.
class SpecialTeamFile : public testing::TestWithParam<testing_support::SpecialFileCase> {};

// Not a plain file, or a file whose reading fails: the team counts as one
// whose file cannot be opened, and no listing follows.
TEST_P(SpecialTeamFile, EndsTheGameLikeAMissingTeamFile) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  testing_support::make_special_file(dir, "Australia", GetParam().kind);
  const AfterSetup s = set_up_in(dir, 1, "3\n");
  EXPECT_EQ(s.output,
            "1. India\n2. Pakistan\n3. Australia\n4. SriLanka\n5. England\n"
            "Could not open team file\n");
  EXPECT_EQ(s.status, 1);
  const char* expected = "cricket: cannot open Australia (looked in .): not a plain file\n";
  if (GetParam().kind == testing_support::SpecialFile::LinkToProcMem) {
    expected = "cricket: cannot read Australia (looked in .): Input/output error\n";
  } else if (GetParam().kind == testing_support::SpecialFile::Folder) {
    // passed over, then looked for beside the test program too
    expected = "cricket: cannot open Australia (looked in . and ...): not a plain file\n";
  }
  EXPECT_EQ(testing_support::installed_folder_elided(s.errors), expected);
}

// The label becomes part of the test's name, so labels must differ from each other and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTeamFile,
                         testing::ValuesIn(testing_support::special_file_cases()),
                         [](const testing::TestParamInfo<testing_support::SpecialFileCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
