// The programs, started as a person or a script would.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "core/json.h"
#include "platform/disk_files.h"
#include "support/game.h"

namespace {

using testing::HasSubstr;

// Runs a command line in the installation's folder, with the built programs on the path.
int Shell(const Installation& installation, const std::string& command) {
  // The programs are looked for in the folder of the running test binary, so they must be built
  // next to it.
  const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // The cd comes first, so relative paths in the command and the files "out" and "err" belong to
  // the installation's folder. Each call overwrites both files.
  const std::string line = "cd '" + installation.folder.string() + "' && PATH='" + programs +
                           "':$PATH && " + command + " >out 2>err";
  // A shell that does not exit normally gives -1, which equals no exit code expected below.
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads what the latest Shell call printed, so it has to run before the next call replaces "out".
std::vector<std::string> PrintedLines(const Installation& installation) {
  std::istringstream out(installation.Read("out"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  return lines;
}

TEST(Programs, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"--fast", "Unknown option --fast"},
      {"--size 540", "--size takes"},
      {"--data", "needs a value"},
      {"--data . --settings absent.json", "absent.json cannot be read"},
      {"--data . --settings list.json", "list.json cannot be read"},
      {"--data . --settings no_font.json", "font is missing"},
      {"--data list.json/below", "cannot be written"},
      {"--data taken", "in use by another game"},
      {"--data .", "no display"},
  };
  Installation installation;
  installation.Write("list.json", "[1]");
  installation.Write("no_font.json", R"({"font_file":"absent.ttf"})");
  // Holds the lock on "taken" until the test ends; without it that case would get as far as the
  // display.
  const DiskFiles otherGame(installation.folder / "taken", DiskFiles::Flush::kNever);
  for (const auto& [arguments, problem] : cases) {
    // With both display variables gone and a runtime folder without a socket, the last case fails
    // at the display even when the tests run on a desktop.
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/ ";
    EXPECT_EQ(Shell(installation, headless + "lingguang " + arguments), 1) << arguments;
    EXPECT_THAT(installation.Read("err"), HasSubstr(problem));
    EXPECT_EQ(std::ranges::count(installation.Read("err"), '\n'), 1) << installation.Read("err");
  }
}

TEST(Programs, TheDriverAnswersEveryLineAndSaysWhenTheGameHasQuit) {
  Installation installation;
  installation.Write("script",
                     "look\nwait soon\ntype 早\npress StartScene::OnClickNo 1\nshot a.png\n"
                     "press StartScene::OnClickNo\n");
  ASSERT_EQ(Shell(installation, "drive --data new --size 180x320 <script"), 0);

  const std::vector<std::string> lines = PrintedLines(installation);
  ASSERT_EQ(lines.size(), 6U);
  const Json agree = Json::Parse(lines[0])["controls"].Items().back();
  EXPECT_EQ(agree["handler"].AsString(), "StartScene::OnClickYes");
  EXPECT_EQ(agree["label"].AsString(), "同意");
  EXPECT_EQ(agree["rect"].Items().size(), 4U);
  for (const size_t refused : {1U, 2U, 3U})
    EXPECT_THAT(lines[refused], HasSubstr(R"("ok":false,"error")"));
  EXPECT_EQ(lines[4], R"({"ok":true})");
  EXPECT_THAT(installation.Read("a.png"), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(lines[5], R"({"ok":true,"quit":true})");
}

TEST(Programs, TheFirstDaysOfACampaignKeepThePlayerBusyAndClimbing) {
  const Installation installation;
  // A fixed seed keeps the thresholds below from depending on luck.
  ASSERT_EQ(Shell(installation, "campaign --days 10 --seed 1"), 0) << installation.Read("err");
  std::vector<Json> days;
  for (const std::string& line : PrintedLines(installation)) days.push_back(Json::Parse(line));
  ASSERT_EQ(days.size(), 10U);

  const Json firstVisit = days[0]["first_visit"];
  EXPECT_GE(firstVisit["tasks"].AsInt(), 5);
  EXPECT_GE(firstVisit["forge_table"].AsInt(), 2);
  EXPECT_GT(firstVisit["stage"].AsInt(), 10);
  EXPECT_GE(days[0]["level"].AsInt(), 10);
  // The half is cut to a whole number: of 7 gems earned, at least 4 must come from tasks.
  EXPECT_GT(days[2]["gems_from_tasks"].AsInt(), days[2]["gems_earned"].AsInt() / 2);

  EXPECT_EQ(days[9]["day"].AsInt(), 10);
  EXPECT_GE(days[9]["level"].AsInt(), 50);
  EXPECT_GT(days[9]["stage"].AsInt(), days[4]["stage"].AsInt());
  // Index 4 is day 5 and index 9 is day 10, so each upgrade must still be growing in the second
  // half.
  for (const char* upgrade : {"stars", "refines", "pet_level", "pet_star", "relic_levels"}) {
    EXPECT_GT(days[9]["upgrades"][upgrade].AsInt(), days[4]["upgrades"][upgrade].AsInt())
        << upgrade;
  }
}

}  // namespace
