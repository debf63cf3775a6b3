// The real program under hostile or clumsy use: odd environments, unreadable scripts,
// broken outputs and files that are not files. It answers with a clear line and never
// crashes, hangs or reports success for what failed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::run_program;

// The "-" makes standard input the script, which run_program fills with its third argument.
const std::vector<std::string> kHeadless = {"--headless", "--script", "-"};

// Counts newlines, so a last line without one is left out.
long lines_in(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// A file that cannot be opened reads as an empty string, so comparing it with expected content
// fails as well.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A program that blocks where it should refuse is ended by the alarm, not the test's timeout.
void end_a_hang() { alarm(20); }

TEST(HostileUse, WithoutAUsableDataFolderTheGamePlaysOnWithoutRecords) {
  struct Case {
    const char* name;
    const char* home;  // nullptr: unset
    const char* xdg;   // nullptr: unset
    bool delete_cwd;
  };
  const Case cases[] = {
      {"no HOME, deleted working folder", nullptr, nullptr, true},
      {"no HOME, relative XDG_DATA_HOME, deleted working folder", nullptr, "data", true},
      {"no HOME", nullptr, nullptr, false},
      {"empty HOME", "", nullptr, false},
      {"relative HOME", "home", nullptr, false},
      {"relative XDG_DATA_HOME, no HOME", nullptr, "data", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path cwd = test_support::fresh_temp_dir("memory-run-cwd");
    // The callback prepares the child process; the environment and working folder of the test
    // itself stay as they are.
    const auto result = run_program("memory-run-testbed", kHeadless, "state\n", [&] {
      c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
      c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
      // _exit leaves the child at once, without running exit handlers inherited from the test. The
      // 126 then fails the status check below.
      if (chdir(cwd.c_str()) != 0) _exit(126);
      // Linux lets a process remove the empty folder it stands in; after that no relative path can
      // be created there.
      if (c.delete_cwd) rmdir(cwd.c_str());
    });
    EXPECT_EQ(result.status, 0) << result.err;
    // The game must still run the script: its one state command gives one state line.
    EXPECT_EQ(result.state_lines().size(), 1u);
    EXPECT_EQ(lines_in(result.err), 1) << result.err;
    EXPECT_NE(result.err.find("records are not kept"), std::string::npos) << result.err;
    // is_empty throws for a path that does not exist, so the deleted folder is not asked.
    if (!c.delete_cwd) {
      EXPECT_TRUE(fs::is_empty(cwd)) << "nothing is written in the working folder";
    }
    std::error_code ignored;
    fs::remove_all(cwd, ignored);
  }
}

TEST(HostileUse, AScreenshotThatCannotBeWrittenWholeIsAScriptError) {
  const fs::path dir = test_support::fresh_temp_dir("memory-run-shots");
  // Opening a FIFO for writing blocks until someone reads it, and here nobody does.
  mkfifo((dir / "fifo").c_str(), 0600);
  // An older picture at the target of the full-disk case, to show that a failed shot leaves it as
  // it was.
  std::ofstream(dir / "kept.png") << "old";
  struct Case {
    std::string name;
    std::string target;
    std::function<void()> in_child;
  };
  // The name with a NUL would end at "cut" if handed to a C call as it is. A file of that name
  // would then turn up in the folder listing below.
  const std::vector<Case> cases = {
      {"a device", "/dev/full", end_a_hang},
      {"a file of the kernel's", "/proc/self/status", end_a_hang},
      {"a FIFO without a reader", (dir / "fifo").string(), end_a_hang},
      {"a folder", dir.string(), end_a_hang},
      {"a name with a NUL", (dir / "cut").string() + std::string(1, '\0') + ".png", end_a_hang},
      // The disk fills up halfway through the picture.
      {"a full disk", (dir / "kept.png").string(),
       [] {
         end_a_hang();
         // Writing past the size limit raises SIGXFSZ, which kills the process by default.
         // Ignored, it lets the write fail with an error instead, and an ignored signal stays
         // ignored across exec.
         signal(SIGXFSZ, SIG_IGN);
         // The soft and hard limits are both 4096 bytes, so the write fails only after a first
         // part has fitted.
         const rlimit small{4096, 4096};
         setrlimit(RLIMIT_FSIZE, &small);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = run_program("memory-run-testbed", kHeadless,
                                    "screenshot " + c.target + "\nstate\n", c.in_child);
    EXPECT_EQ(result.status, 2) << result.err;
    // rfind from position 0 can match only at the start, which makes this a prefix test; the
    // target and the reason that follow differ from case to case.
    EXPECT_EQ(result.err.rfind("script:1: cannot write screenshot ", 0), 0u) << result.err;
    EXPECT_EQ(lines_in(result.err), 1) << result.err;
    EXPECT_TRUE(result.state_lines().empty()) << "the script stops at the failed line";
  }
  // Opening the target itself for writing would have emptied it before the disk ran full.
  EXPECT_EQ(read_file(dir / "kept.png"), "old");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename());
  // A directory iterator gives its entries in no fixed order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"fifo", "kept.png"})) << "no part-written files";
  fs::remove_all(dir);
}

TEST(HostileUse, AScriptThatCannotBeReadIsAScriptError) {
  const fs::path dir = test_support::fresh_temp_dir("memory-run-scripts");
  // /proc/self/mem can be opened, but reading at offset 0 fails because nothing is mapped there. A
  // folder opens for reading too and fails at the first read, so opening the script is not proof
  // that it can be read.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"a folder", {"--headless", "--script", dir.string()}},
      {"memory that cannot be read", {"--headless", "--script", "/proc/self/mem"}},
      {"standard input a folder", kHeadless},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    const auto result = run_program("memory-run-testbed", args, "", [&dir] {
      end_a_hang();
      // Puts the folder in place of standard input. Only the last case reads it, since the others
      // name their script by path.
      dup2(open(dir.c_str(), O_RDONLY), 0);
    });
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err, "script:1: cannot read script\n");
  }
  fs::remove_all(dir);
}

TEST(HostileUse, AScriptLineOver64KiBIsAScriptError) {
  const fs::path dir = test_support::fresh_temp_dir("memory-run-lines");
  // The '#' and 65535 x's make 65536 bytes, exactly 64 KiB and the longest line accepted.
  const std::string longest_comment = "#" + std::string(64 * 1024 - 1, 'x');
  std::ofstream(dir / "long") << "state\n" << longest_comment << "y\nstate\n";
  // The last line has no newline, so the limit is tried at the end of the input as well as at a
  // line's end.
  std::ofstream(dir / "longest") << longest_comment << "\nstate\n" << longest_comment;
  // /dev/zero never gives a newline: the line has to be refused once it is too long, without
  // waiting for its end.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/dev/zero", "script:1: a line over 64 KiB\n"},
      {(dir / "long").string(), "script:2: a line over 64 KiB\n"},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    const auto result =
        run_program("memory-run-testbed", {"--headless", "--script", script}, "", end_a_hang);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err, message);
  }
  const auto longest =
      run_program("memory-run-testbed", {"--headless", "--script", (dir / "longest").string()}, "");
  EXPECT_EQ(longest.status, 0) << longest.err;
  // The single state line comes from between the two comments, so the first one did not stop the
  // script.
  EXPECT_EQ(longest.state_lines().size(), 1u);
  fs::remove_all(dir);
}

TEST(HostileUse, AStateLineThatCannotBeWrittenEndsTheRunWithStatusTwo) {
  // /dev/full opens normally and fails every write for lack of space, while a closed descriptor
  // fails every write as invalid.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"a full device", [] { dup2(open("/dev/full", O_WRONLY), 1); }},
      {"a closed stream", [] { close(1); }},
      {"a pipe nobody reads",
       [] {
         int ends[2];
         if (pipe(ends) != 0) _exit(126);
         // With no read end left, a write raises SIGPIPE. Its default action would kill the
         // program, and the status would not be 2.
         close(ends[0]);
         dup2(ends[1], 1);
       }},
  };
  for (const auto& [name, in_child] : cases) {
    SCOPED_TRACE(name);
    const auto result =
        run_program("memory-run-testbed", kHeadless, "frames 1\nstate\nstate\n", [&in_child] {
          end_a_hang();
          in_child();
        });
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err.rfind("script:2: cannot write the state line", 0), 0u) << result.err;
    EXPECT_EQ(lines_in(result.err), 1) << result.err;
  }
}

TEST(HostileUse, WhatTheUserGaveIsQuotedWithItsControlCharactersEscaped) {
  struct Case {
    std::vector<std::string> args;
    std::string script;
    std::string message;
  };
  // Built by count, because a string made from the literal "\0" would stop at the NUL and be
  // empty.
  const std::string nul(1, '\0');
  // The expected texts hold a backslash and a letter or hex digits where the input held the raw
  // byte. In the wait case the bytes after the NUL must count: cut there, "1" would be a valid
  // number of seconds and the line would pass.
  const std::vector<Case> cases = {
      {{"--seed", "1\n2"},
       "",
       "memory-run-testbed: option --seed needs a whole number from 0 up, not '1\\n2'\n"},
      {{"--screen", "\x1b[2J"}, "", "memory-run-testbed: no screen at '\\x1b[2J'\n"},
      {{"--fr\robnicate"},
       "",
       "memory-run-testbed: unknown option '--fr\\robnicate' (try --help)\n"},
      {{"--headless=\x07"}, "", "memory-run-testbed: option '--headless' takes no value\n"},
      {{"--script", "/no/such\n"}, "", "memory-run-testbed: cannot read script '/no/such\\n'\n"},
      {kHeadless, "ju\x1bmp\n", "script:1: unknown command 'ju\\x1bmp'\n"},
      {kHeadless, "wait 1" + nul + "5\n",
       "script:1: wait needs a number of seconds from 0 to 86400 (a day), not '1\\x005'\n"},
      {kHeadless, "release Hel" + nul + "lo\n", "script:1: no element at 'Hel\\x00lo'\n"},
  };
  for (const Case& c : cases) {
    const auto result = run_program("memory-run-testbed", c.args, c.script);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.err, c.message);
  }
}

// A picture that is no regular file is one problem, told once with its reason, however
// many cards load it and however many screenshots draw it.
TEST(HostileUse, APictureThatIsNoFileIsToldOnce) {
  const fs::path root = test_support::fresh_temp_dir("memory-run-picture");
  const fs::path built = MEMORY_RUN_TEST_ASSETS;
  fs::create_directories(root / "bin");
  // Running a copy from a tree of its own lets the test change the assets beside bin without
  // touching the built ones.
  fs::copy_file(fs::path(MEMORY_RUN_BIN_DIR) / "memory-run", root / "bin/memory-run");
  // The cards folder is a real one, since the FIFO made in a linked folder would land among the
  // built assets.
  fs::create_directories(root / "assets/sprites/cards");
  fs::copy(built / "Game_world", root / "assets/Game_world", fs::copy_options::recursive);
  fs::create_directory_symlink(built / "sounds", root / "assets/sounds");
  for (const char* folder : {"backdrops", "ui"})
    fs::create_directory_symlink(built / "sprites" / folder, root / "assets/sprites" / folder);
  for (const auto& entry : fs::directory_iterator(built / "sprites/cards")) {
    // Only subfolders are linked. Loose pictures are left out, which keeps the name back.png free
    // for the FIFO.
    if (entry.is_directory())
      fs::create_directory_symlink(entry.path(),
                                   root / "assets/sprites/cards" / entry.path().filename());
  }
  ASSERT_EQ(mkfifo((root / "assets/sprites/cards/back.png").c_str(), 0644), 0);
  const auto result = run_program((root / "bin/memory-run").string(),
                                  {"--headless", "--screen", "Game_world/scenes/Easy/easy_air",
                                   "--data-dir", (root / "data").string(), "--script", "-"},
                                  "screenshot " + (root / "one.png").string() + "\nscreenshot " +
                                      (root / "two.png").string() + "\n",
                                  end_a_hang);
  // A picture that cannot be loaded is no script error: both screenshots are still taken and the
  // run ends normally.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "memory-run: cannot load image sprites/cards/back.png: not a regular file\n");
  EXPECT_TRUE(fs::is_regular_file(root / "two.png"));
  fs::remove_all(root);
}

// gettext would wait for a writer at a catalogue that is a FIFO, before the first frame:
// one that the session's languages may open is told in a line and the game shows its own
// texts; one of another language changes nothing.
TEST(HostileUse, ACatalogueThatIsAFifoNeitherHangsTheStartNorTakesAnotherLanguage) {
  struct Case {
    const char* name;
    const char* fifo;      // the folder under locale/ whose catalogue is a FIFO
    const char* language;  // LANGUAGE, beside LANG=de_DE.UTF-8
    const char* play;      // the text of Play
  };
  // LANGUAGE goes before LANG when it is not empty. With "fr:de" the French FIFO is met first, and
  // the game shows its own texts although the German catalogue is intact. In the last row only
  // German is wanted, so the French FIFO is not reported and Play reads "Spielen".
  const Case cases[] = {
      {"the session's own", "de", "", "Play"},
      {"a variant gettext tries first", "de_DE", "", "Play"},
      {"one in LANGUAGE's list", "fr", "fr:de", "Play"},
      {"another language's", "fr", "", "Spielen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = test_support::fresh_temp_dir("memory-run-catalogue");
    fs::create_directories(root / "bin");
    fs::copy_file(fs::path(MEMORY_RUN_BIN_DIR) / "memory-run", root / "bin/memory-run");
    fs::create_directory_symlink(MEMORY_RUN_TEST_ASSETS, root / "assets");
    // Both languages get a working catalogue first; then one path becomes the FIFO.
    for (const char* language : {"de", "fr"}) {
      fs::create_directories(root / "locale" / language / "LC_MESSAGES");
      fs::copy_file(fs::path(MEMORY_RUN_LOCALE_DIR) / language / "LC_MESSAGES/memory-run.mo",
                    root / "locale" / language / "LC_MESSAGES/memory-run.mo");
    }
    const fs::path fifo = root / "locale" / c.fifo / "LC_MESSAGES/memory-run.mo";
    // Needed for de_DE, which has no folder yet.
    fs::create_directories(fifo.parent_path());
    // mkfifo fails on a name that exists, so the copied catalogue goes first. For de_DE there is
    // none, and remove merely returns false.
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const auto result = run_program((root / "bin/memory-run").string(), kHeadless, "state\n", [&] {
      end_a_hang();
      // LC_ALL would override the LANG set below.
      unsetenv("LC_ALL");
      // LOCPATH tells glibc where to find compiled locales, so de_DE.UTF-8 does not depend on
      // those installed on the machine.
      setenv("LOCPATH", MEMORY_RUN_TEST_LOCALES, 1);
      setenv("LANG", "de_DE.UTF-8", 1);
      setenv("LANGUAGE", c.language, 1);
    });
    EXPECT_EQ(result.status, 0);
    // The expected text also tells the cases apart: untranslated "Play" goes with a warning,
    // "Spielen" with an empty stderr.
    const bool told = std::string_view(c.play) == "Play";
    EXPECT_EQ(result.err,
              told ? "memory-run: '" + fifo.string() + "' is a FIFO; the game shows its own texts\n"
                   : "");
    EXPECT_NE(result.out.find("\"text\":\"" + std::string(c.play) + "\""), std::string::npos)
        << result.out;
    fs::remove_all(root);
  }
}

}  // namespace
