#include "platform/core/user_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event_log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// A fresh folder per test, and the environment put back as it was.
class UserFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("memory-run-files-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_env_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }

  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
    for (const auto& [name, value] : saved_env_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  EventLog log_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};

TEST_F(UserFilesTest, DefaultDirTakesOnlyAbsolutePathsFromTheEnvironment) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/data/home", "/home/player", "/data/home/memory-run"},
      {"relative/data", "/home/player", "/home/player/.local/share/memory-run"},
      {"", "/home/player", "/home/player/.local/share/memory-run"},
      {std::nullopt, "/home/player", "/home/player/.local/share/memory-run"},
      {"/data/home", std::nullopt, "/data/home/memory-run"},
      // Nowhere sound to keep records: never the working folder.
      {std::nullopt, std::nullopt, std::nullopt},
      {"relative/data", std::nullopt, std::nullopt},
      {std::nullopt, "", std::nullopt},
      {std::nullopt, "home/player", std::nullopt},
  };
  const auto put = [](const char* name, const std::optional<std::string>& value) {
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  };
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(UserFiles::default_dir("memory-run"), c.expected)
        << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST_F(UserFilesTest, WithoutAFolderNothingReadsAndNothingIsWritten) {
  const UserFiles files(fs::path{}, &log_);
  EXPECT_FALSE(files.ensure_dir());
  EXPECT_FALSE(files.write_text("scores.json", "x"));
  EXPECT_FALSE(files.exists("scores.json"));
  EXPECT_EQ(files.read_text("scores.json"), std::nullopt);
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  const UserFiles files(dir_, &log_);
  ASSERT_TRUE(files.write_text("scores.json", "a long first record"));
  ASSERT_TRUE(files.write_text("scores.json", "short"));
  EXPECT_EQ(files.read_text("scores.json"), "short");
  EXPECT_TRUE(files.exists("scores.json"));
  EXPECT_EQ(entries(), std::vector<std::string>{"scores.json"});
  EXPECT_EQ(log_.take(), (std::vector<std::string>{"write scores.json", "write scores.json"}));
}

TEST_F(UserFilesTest, AFailedWriteKeepsTheOldContentAndSaysNothingInTheLog) {
  const UserFiles files(dir_, &log_);
  ASSERT_TRUE(files.write_text("save.json", "old"));
  log_.take();
  // A folder in the target's place makes the rename fail, for root as for anyone.
  fs::create_directories(dir_ / "blocked" / "inside");
  EXPECT_FALSE(files.write_text("blocked", "new"));
  EXPECT_TRUE(fs::is_directory(dir_ / "blocked" / "inside"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"blocked", "save.json"}));
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, AFolderThatCannotBeWrittenLosesNothing) {
  // A folder under a regular file can be written by no one, root included, whom
  // permission bits would not stop.
  std::ofstream(dir_ / "somefile") << "old";
  const UserFiles files(dir_ / "somefile" / "sub", &log_);
  EXPECT_FALSE(files.write_text("save.json", "new"));
  EXPECT_EQ(files.read_text("save.json"), std::nullopt);
  EXPECT_EQ(UserFiles(dir_).read_text("somefile"), "old");
  EXPECT_EQ(entries(), std::vector<std::string>{"somefile"});
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, NamesThatLeaveTheFolderAreRefused) {
  const UserFiles files(dir_ / "data", &log_);
  ASSERT_TRUE(files.ensure_dir());
  std::ofstream(dir_ / "outside") << "secret";
  for (const char* name : {"../outside", "..", "a/b", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files.write_text(name, "x"));
    EXPECT_FALSE(files.exists(name));
    EXPECT_EQ(files.read_text(name), std::nullopt);
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "data"));
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, MissingFilesAndFoldersReadAsNothing) {
  const UserFiles files(dir_);
  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(files.read_text("missing.json"), std::nullopt);
  EXPECT_FALSE(files.exists("folder"));
  EXPECT_EQ(files.read_text("folder"), std::nullopt);
}

TEST_F(UserFilesTest, EnsureDirCreatesNestedFoldersOrSaysWhyNot) {
  EXPECT_TRUE(UserFiles(dir_ / "a" / "b").ensure_dir());
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
  std::ofstream(dir_ / "file") << "x";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(UserFiles(dir_ / "file" / "sub").ensure_dir());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("memory-run: cannot create data folder ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// A process killed between writing its temporary and renaming it leaves the temporary
// behind; the next start takes those of dead processes away, and no one else's.
TEST_F(UserFilesTest, EnsureDirRemovesTheTemporariesOfDeadProcesses) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);  // a process number that no longer runs
  const std::string dead = "highscore.json.tmp-" + std::to_string(child);
  const std::string alive = "highscore.json.tmp-" + std::to_string(::getppid());
  for (const std::string& name : {dead, alive, std::string("highscore.json"),
                                  std::string("notes.tmp-x"), std::string("keep.tmp-")}) {
    std::ofstream(dir_ / name) << "x";
  }
  ASSERT_TRUE(UserFiles(dir_).ensure_dir());
  EXPECT_EQ(entries(),
            (std::vector<std::string>{"highscore.json", alive, "keep.tmp-", "notes.tmp-x"}));
}

}  // namespace
}  // namespace platform
