/*
 * Exercises reading, replacing and cleaning up a player's files on the real file system, in a
 * folder made for each test and removed after it. Content is written either as plain text or
 * through a callback that is handed the file as just read. The tests then check the returned
 * outcome, the names left in the folder, the modes and the event log. A lock file such as
 * .scores.json.lock stays beside its target after a write, so the expected listings include it.
 * Where permission bits matter, the access runs through as_player.
 */
#include "platform/core/user_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/event_log.h"
#include "platform/core/file_lock.h"
#include "platform/core/new_file.h"
#include "support/captured_diagnostics.h"
#include "support/player.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using Status = FileRead::Status;
// A read limit of 1 MiB, far above the texts used here, so a test that passes it never meets
// kTooLarge.
constexpr std::size_t kRoomy = 1 << 20;

// Reads without UserFiles, so the check on disk does not lean on the code under test. A file that
// cannot be opened comes out as an empty string.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Missing, too large and unreadable files all give nullopt, so comparing the result with a string
// also checks that the status was kText.
std::optional<std::string> text_of(const UserFiles& files, std::string_view name) {
  FileRead read = files.read(name, kRoomy);
  if (read.status != Status::kText) return std::nullopt;
  return std::move(read.text);
}

// lstat does not follow a link, so a link would report its own mode. The mask drops the file type,
// and a failure gives 0, which matches none of the modes expected here.
mode_t mode_of(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets the text alone; the second field, which asks for the old file to be kept, stays at its
// default.
Replacement plain(std::string text) { return Replacement{std::move(text)}; }

// A fresh folder per test, and the environment put back as it was.
class UserFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs at the same time apart, and the test name keeps the tests of one
    // run apart.
    dir_ = fs::temp_directory_path() /
           ("memory-run-files-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // An unset variable is saved as nullopt, not as an empty string, so that TearDown can unset
      // it again. The text is copied because a later setenv may invalidate the pointer getenv
      // returned.
      saved_env_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }

  void TearDown() override {
    // Removing entries needs write and search permission on the folder that holds them, so the
    // owner's bits come back first. Only dir_ itself is treated: a test that narrows a subfolder
    // has to widen it again.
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

  // A directory iterator promises no order, so the names are sorted before they are compared. Dot
  // files are included and come before names that start with a letter; subfolders are listed but
  // not entered.
  std::vector<std::string> entries(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> entries() const { return entries(dir_); }
  // The stream is a temporary, so the text is flushed and the file closed before the next
  // statement looks at it. A name may lead into a subfolder, which must exist already.
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  fs::path dir_;
  // Tests hand its address to UserFiles. take() returns the entries so far and empties the log, so
  // a later check sees only what came after.
  EventLog log_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};

TEST_F(UserFilesTest, DefaultDirTakesOnlyAbsolutePathsFromTheEnvironment) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<fs::path> expected;
  };
  // XDG_DATA_HOME counts only when it is absolute; unset, empty or relative, it gives way to HOME
  // with .local/share added. HOME must be absolute too, so "home/player" leaves no folder at all.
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
  // Hides the fixture's put(): this one sets an environment variable, or unsets it for nullopt, so
  // the table can tell unset from empty.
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
  // An empty path means there is no folder. Simply joined with the name it would give
  // "scores.json", a file in the working folder.
  const UserFiles files(fs::path{}, &log_);
  EXPECT_FALSE(files.ensure_dir());
  EXPECT_FALSE(files.write_text("scores.json", "x"));
  EXPECT_FALSE(files.exists("scores.json"));
  EXPECT_EQ(files.read("scores.json", kRoomy).status, Status::kMissing);
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  const UserFiles files(dir_, &log_);
  ASSERT_TRUE(files.write_text("scores.json", "a long first record"));
  // Shorter than the first text on purpose: written over it in place without truncation, the file
  // would read "shortg first record".
  ASSERT_TRUE(files.write_text("scores.json", "short"));
  EXPECT_EQ(text_of(files, "scores.json"), "short");
  EXPECT_TRUE(files.exists("scores.json"));
  EXPECT_EQ(entries(), (std::vector<std::string>{".scores.json.lock", "scores.json"}));
  EXPECT_EQ(log_.take(), (std::vector<std::string>{"write scores.json", "write scores.json"}));
}

TEST_F(UserFilesTest, AFailedWriteKeepsTheOldContentAndSaysNothingInTheLog) {
  const UserFiles files(dir_, &log_);
  ASSERT_TRUE(files.write_text("save.json", "old"));
  // Drops the entry of the successful write, so the check at the end speaks for the failed one
  // alone.
  log_.take();
  // A folder in the target's place makes the rename fail, for root as for anyone.
  fs::create_directories(dir_ / "blocked" / "inside");
  EXPECT_FALSE(files.write_text("blocked", "new"));
  EXPECT_TRUE(fs::is_directory(dir_ / "blocked" / "inside"));
  // The failed write leaves its lock file behind but no temporary.
  EXPECT_EQ(entries(),
            (std::vector<std::string>{".blocked.lock", ".save.json.lock", "blocked", "save.json"}));
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, AFolderThatCannotBeWrittenLosesNothing) {
  // A folder under a regular file can be written by no one, root included, whom
  // permission bits would not stop.
  std::ofstream(dir_ / "somefile") << "old";
  const UserFiles files(dir_ / "somefile" / "sub", &log_);
  EXPECT_FALSE(files.write_text("save.json", "new"));
  EXPECT_EQ(files.read("save.json", kRoomy).status, Status::kMissing);
  EXPECT_EQ(text_of(UserFiles(dir_), "somefile"), "old");
  // Not even a lock file appears, since its place would be under the regular file as well.
  EXPECT_EQ(entries(), std::vector<std::string>{"somefile"});
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, NamesThatLeaveTheFolderAreRefused) {
  // The folder lies one level down, so "../outside" leads to a file that really exists. If the
  // name were followed, exists() would be true and read() would return its text.
  const UserFiles files(dir_ / "data", &log_);
  ASSERT_TRUE(files.ensure_dir());
  std::ofstream(dir_ / "outside") << "secret";
  for (const char* name : {"../outside", "..", "a/b", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files.write_text(name, "x"));
    EXPECT_FALSE(files.exists(name));
    EXPECT_EQ(files.read(name, kRoomy).status, Status::kMissing);
  }
  // A refused name must not leave a lock file either, so the folder is still empty.
  EXPECT_TRUE(fs::is_empty(dir_ / "data"));
  EXPECT_TRUE(log_.take().empty());
}

TEST_F(UserFilesTest, EnsureDirCreatesNestedFoldersOrSaysWhyNot) {
  EXPECT_TRUE(UserFiles(dir_ / "a" / "b").ensure_dir());
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
  std::ofstream(dir_ / "file") << "x";
  test_support::CapturedDiagnostics diagnostics;
  EXPECT_FALSE(UserFiles(dir_ / "file" / "sub").ensure_dir());
  const std::string err = diagnostics.take();
  // With position 0, rfind matches at the very start or not at all, which makes this a test for a
  // prefix.
  EXPECT_EQ(err.rfind("memory-run: cannot create data folder ", 0), 0u) << err;
  // One newline means the failure was reported as a single line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST_F(UserFilesTest, ReadTellsATextFromWhatCannotOrShouldNotBeRead) {
  // The reads below pass a limit of 64 bytes, which is inclusive: 64 bytes are still text and 65
  // are too large.
  put("exact", std::string(64, 'x'));
  put("over", std::string(65, 'x'));
  fs::create_directory(dir_ / "folder");
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // A relative link target is resolved from the folder that holds the link, so the working folder
  // does not matter. "dangling" ends at a name that does not exist and counts as missing, while
  // "loop" leads to itself and cannot be resolved.
  fs::create_symlink("exact", dir_ / "link");
  fs::create_symlink("nowhere", dir_ / "dangling");
  fs::create_symlink("loop", dir_ / "loop");
  struct Case {
    const char* name;
    Status status;
    const char* why;
  };
  const Case cases[] = {
      {"missing", Status::kMissing, ""},
      {"dangling", Status::kMissing, ""},
      {"exact", Status::kText, ""},
      {"link", Status::kText, ""},
      {"over", Status::kTooLarge, ""},
      {"folder", Status::kUnreadable, "it is a folder"},
      // Opening a FIFO for reading would wait for a writer: a hang, not a failure.
      {"fifo", Status::kUnreadable, "not a regular file"},
      {"loop", Status::kUnreadable, "Too many levels of symbolic links"},
  };
  const UserFiles files(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileRead read = files.read(c.name, 64);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.why, c.why);
    if (c.status == Status::kText) {
      EXPECT_EQ(read.text, std::string(64, 'x'));
    }
  }
}

// The player's folder holds a file that another user's mode keeps from the player: it is
// neither read nor replaced, and what stopped both is said.
TEST_F(UserFilesTest, AFileThePlayerCannotReadIsNeitherReadNorReplaced) {
  // The player needs to own the folder to make the lock file in it. The file is put there
  // afterwards, so it stays with the user who runs the test.
  ASSERT_TRUE(test_support::give_to_player(dir_));
  put("highscore.json", "50/60/70");
  // When the player is another user, bits for the owner alone keep the player out. When it is the
  // same user, those bits would let the player in, so all of them go.
  fs::permissions(dir_ / "highscore.json", test_support::player_is_other_user()
                                               ? fs::perms::owner_read | fs::perms::owner_write
                                               : fs::perms::none);
  // The result tells which step went wrong: 1 for the read, 2 for the replacement, 3 for a plain
  // write that got through.
  const int outcome = test_support::as_player([this] {
    const UserFiles files(dir_);
    const FileRead read = files.read("highscore.json", kRoomy);
    if (read.status != Status::kUnreadable || read.why != "Permission denied") return 1;
    const FileWrite write =
        files.replace("highscore.json", kRoomy, [](const FileRead&) { return plain("new"); });
    if (write.written || write.why != "it cannot be read (Permission denied)") return 2;
    return files.write_text("highscore.json", "new") ? 3 : 0;
  });
  EXPECT_EQ(outcome, 0);
  // Without the owner's read bit, read_file would return an empty string and the comparison would
  // fail for the wrong reason.
  fs::permissions(dir_ / "highscore.json", fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(read_file(dir_ / "highscore.json"), "50/60/70");
  EXPECT_EQ(entries(), (std::vector<std::string>{".highscore.json.lock", "highscore.json"}));
}

TEST_F(UserFilesTest, AFileOrFolderThatMayNotBeWrittenKeepsItsContentAndMode) {
  struct Case {
    const char* name;
    mode_t file_mode;
    mode_t folder_mode;
    const char* why;
    std::vector<std::string> left;
  };
  // A rename needs write permission on the folder, not on the file, so the system would let a 0444
  // file be replaced; refusing it is a rule of replace() itself. In the 0555 folder not even the
  // lock file can be made, so the listing holds the record alone.
  const Case cases[] = {
      {"read-only file", 0444, 0755, "it is read-only", {".highscore.json.lock", "highscore.json"}},
      {"read-only folder", 0644, 0555, "Permission denied", {"highscore.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    fs::create_directory(folder);
    std::ofstream(folder / "highscore.json") << "old";
    // Ownership goes to the player so that the owner's bits of the modes set next are the ones
    // that apply.
    ASSERT_TRUE(test_support::give_to_player(folder));
    ASSERT_TRUE(test_support::give_to_player(folder / "highscore.json"));
    ::chmod((folder / "highscore.json").c_str(), c.file_mode);
    ::chmod(folder.c_str(), c.folder_mode);
    std::string why;
    const int outcome = test_support::as_player([&] {
      const FileWrite write = UserFiles(folder).replace(
          "highscore.json", kRoomy, [](const FileRead&) { return plain("new"); });
      // 0 needs both a refusal and the expected reason; 1 means the file was written and 2 that
      // another reason was given.
      return write.written ? 1 : write.why == c.why ? 0 : 2;
    });
    EXPECT_EQ(outcome, 0);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(read_file(folder / "highscore.json"), "old");
    EXPECT_EQ(mode_of(folder / "highscore.json"), c.file_mode);
    EXPECT_EQ(entries(folder), c.left);
  }
}

// The link is the player's way of keeping the records elsewhere: it stays, and the file
// it leads to is replaced beside itself, keeping its mode; a new file takes the umask.
TEST_F(UserFilesTest, AWriteGoesThroughLinksAndKeepsTheModeOfTheFileItReplaces) {
  fs::create_directories(dir_ / "data");
  fs::create_directories(dir_ / "elsewhere");
  std::ofstream(dir_ / "elsewhere" / "real.json") << "old";
  ::chmod((dir_ / "elsewhere" / "real.json").c_str(), 0600);
  // The target is relative to data, where the link stands, and would lead elsewhere if taken from
  // the working folder.
  fs::create_symlink("../elsewhere/real.json", dir_ / "data" / "highscore.json");
  const UserFiles files(dir_ / "data", &log_);
  ASSERT_TRUE(files.write_text("highscore.json", "new"));
  // A rename onto the link's own name would have put a regular file in its place.
  EXPECT_EQ(fs::read_symlink(dir_ / "data" / "highscore.json"), "../elsewhere/real.json");
  EXPECT_EQ(read_file(dir_ / "elsewhere" / "real.json"), "new");
  EXPECT_EQ(mode_of(dir_ / "elsewhere" / "real.json"), 0600u);
  // The lock stands beside the real file, so writers that arrive through different links still
  // meet at the same one. A temporary made there can also be renamed into place, which works only
  // within one file system.
  EXPECT_EQ(entries(dir_ / "elsewhere"),
            (std::vector<std::string>{".real.json.lock", "real.json"}));
  EXPECT_EQ(entries(dir_ / "data"), std::vector<std::string>{"highscore.json"});
  // The log gives the name the caller used, not the one the link leads to.
  EXPECT_EQ(log_.take(), std::vector<std::string>{"write highscore.json"});

  // The umask belongs to the whole process, so it is restored before an assertion can leave the
  // test. 027 takes writing from the group and everything from others, which leaves 0640.
  const mode_t umask_before = ::umask(027);
  const bool written = files.write_text("fresh.json", "x");
  ::umask(umask_before);
  ASSERT_TRUE(written);
  EXPECT_EQ(mode_of(dir_ / "data" / "fresh.json"), 0640u);
}

// Each damaged file is kept under a name of its own before it is replaced; where a link
// leads to another file system, as a copy.
TEST_F(UserFilesTest, AKeptFileIsWholeAndNeverOverwritesAnEarlierOne) {
  // Ignores what was read, and through the second field asks for the old file to be kept.
  const auto damaged = [](const FileRead&) { return Replacement{"mended", true}; };
  const UserFiles files(dir_);
  put("highscore.json", "first,,}");
  // With a limit of 4 the eight bytes of "first,,}" are too large to be read, yet the kept file
  // must hold them all, as checked below.
  EXPECT_EQ(files.replace("highscore.json", 4, damaged).kept, dir_ / "highscore.json.damaged");
  put("highscore.json", "second,,}");
  const FileWrite second = files.replace("highscore.json", kRoomy, damaged);
  EXPECT_TRUE(second.written);
  // The plain .damaged name is taken by now, so the numbering goes on with 2.
  EXPECT_EQ(second.kept, dir_ / "highscore.json.damaged-2");
  EXPECT_EQ(read_file(dir_ / "highscore.json.damaged"), "first,,}");
  EXPECT_EQ(read_file(dir_ / "highscore.json.damaged-2"), "second,,}");
  EXPECT_EQ(read_file(dir_ / "highscore.json"), "mended");
  // No file yet: nothing to keep.
  EXPECT_TRUE(files.replace("new.json", kRoomy, damaged).kept.empty());

  struct statvfs here {
  }, shm{};
  // Equal ids mean that /dev/shm is on the same file system as dir_, where a link to it would not
  // show the case meant here. Neither a rename nor a hard link can cross file systems.
  if (::statvfs(dir_.c_str(), &here) != 0 || ::statvfs("/dev/shm", &shm) != 0 ||
      here.f_fsid == shm.f_fsid) {
    GTEST_SKIP() << "no second file system at /dev/shm for a link to lead to";
  }
  const fs::path away = fs::path("/dev/shm") / ("memory-run-away-" + std::to_string(::getpid()));
  std::ofstream(away) << "away,,}";
  fs::create_symlink(away, dir_ / "linked.json");
  const FileWrite linked = files.replace("linked.json", kRoomy, damaged);
  // This file lies outside dir_, where TearDown does not reach. It is read and removed before the
  // checks, so a failing one leaves nothing behind.
  const std::string now_away = read_file(away);
  fs::remove(away);
  EXPECT_TRUE(linked.written) << linked.why;
  EXPECT_EQ(read_file(linked.kept), "away,,}");
  EXPECT_EQ(now_away, "mended");
}

// Another game in the middle of its write holds the folder: this one waits a bounded
// time, then counts its write as not done, and the next attempt goes through.
TEST_F(UserFilesTest, AFolderThatAnotherGameKeepsLockedIsAWriteNotDone) {
  put("highscore.json", "old");
  UserFiles files(dir_, &log_);
  // With one try allowed, the write gives up on the first busy lock.
  files.set_lock_tries(1);
  // Takes the lock that replace() needs for this file, so the lock must also keep out a second
  // holder in the same process. The optional lets reset() release it partway through the test.
  std::optional<FileLock> other(std::in_place, dir_ / "highscore.json", 1);
  ASSERT_TRUE(other->held());
  const FileWrite busy =
      files.replace("highscore.json", kRoomy, [](const FileRead&) { return plain("new"); });
  EXPECT_FALSE(busy.written);
  EXPECT_EQ(busy.why, "another game kept it busy");
  EXPECT_EQ(read_file(dir_ / "highscore.json"), "old");
  other.reset();
  // What the replacement is made from is the file as it stands at the moment of writing.
  const FileWrite done = files.replace(
      "highscore.json", kRoomy, [](const FileRead& now) { return plain(now.text + "+new"); });
  EXPECT_TRUE(done.written);
  EXPECT_EQ(read_file(dir_ / "highscore.json"), "old+new");
  // One entry for two attempts: the busy one is not logged.
  EXPECT_EQ(log_.take(), std::vector<std::string>{"write highscore.json"});
}

// What stands at a drawn name, a planted link or a FIFO, is never opened: the next name
// is drawn, the link's target is untouched and nothing waits.
TEST_F(UserFilesTest, ANewFileNeverOpensWhatStandsAtItsName) {
  put("victim", "mine");
  // Opening this name for writing would follow the link and change victim.
  fs::create_symlink(dir_ / "victim", dir_ / ".highscore.json.AAAAAAAAAAAA");
  ASSERT_EQ(::mkfifo((dir_ / ".highscore.json.BBBBBBBBBBBB").c_str(), 0600), 0);
  std::vector<std::string> suffixes = {"AAAAAAAAAAAA", "BBBBBBBBBBBB", "CCCCCCCCCCCC"};
  int error = 0;
  // The last argument supplies the suffixes in place of random ones, so the collisions are
  // certain. The first two names are taken and the third is free; a fourth draw would find the
  // list empty.
  const auto file = create_new_file(dir_, "highscore.json", 0644, error, [&suffixes] {
    std::string next = suffixes.front();
    suffixes.erase(suffixes.begin());
    return next;
  });
  ASSERT_TRUE(file);
  ::close(file->fd);
  EXPECT_EQ(file->path, dir_ / ".highscore.json.CCCCCCCCCCCC");
  EXPECT_EQ(read_file(dir_ / "victim"), "mine");
  EXPECT_TRUE(fs::is_fifo(dir_ / ".highscore.json.BBBBBBBBBBBB"));

  // Names a planter cannot guess, the same in any process number space.
  std::set<std::string> drawn;
  for (int draw = 0; draw < 1000; ++draw) {
    const std::string suffix = random_suffix();
    // Drawing and recognising must agree on the form of a suffix, so each drawn one is put through
    // the name check.
    EXPECT_TRUE(is_new_file_name(".highscore.json." + suffix, "highscore.json")) << suffix;
    drawn.insert(suffix);
  }
  // A set drops duplicates, so 1000 entries mean that no suffix came up twice.
  EXPECT_EQ(drawn.size(), 1000u);
}

// A start removes only what is certainly a cut-off write of one of the game's own files:
// the name a write of that file makes, beside it or beside its link's final target, a
// regular file of the player's own with no other name, while no write of it is in
// progress. A player's files that merely look like temporaries, in any form, stay.
TEST_F(UserFilesTest, AStartRemovesOnlyCutOffWritesOfTheGamesOwnFiles) {
  fs::create_directory(dir_ / "elsewhere");
  put("elsewhere/real.json", "x");
  fs::create_symlink("elsewhere/real.json", dir_ / "settings.json");
  // The order matters: below, the first entry stands for a file whose lock is held and the third
  // for one whose lock is free.
  const std::vector<std::string> cut_off = {
      ".highscore.json.a1B2c3D4e5F6",
      ".settings.json.A1b2C3d4E5f6",  // made before settings.json became a link
      "elsewhere/.real.json.0123456789ab",
  };
  for (const std::string& name : cut_off) put(name, "x");
  // Near misses that must stay. A cut-off write has a leading dot, the file's name and twelve
  // letters or digits, so suffixes of eleven or thirteen characters, or with a hyphen, do not
  // count. ".notes.txt.AAAABBBBCCCC" has the form but belongs to no file of the game. In elsewhere
  // only real.json is a link's target, so temporaries named after settings.json or highscore.json
  // do not belong there.
  for (const char* name :
       {"highscore.json", ".profile.backup202401", ".bashrc.202401011200",
        ".notes.txt.AAAABBBBCCCC", ".highscore.json.a1B2c3D4e5F", ".highscore.json.a1B2c3D4e5F6g",
        ".highscore.json.a1B2c3D4e5F-", "highscore.json.a1B2c3D4e5F6", ".highscore.json.lock",
        ".notes.abcdefghijkl.txt", ".highscore.json.twicetwice12",
        "elsewhere/.settings.json.A1b2C3d4E5f6", "elsewhere/.highscore.json.a1B2c3D4e5F6"}) {
    put(name, "x");
  }
  // The name fits here and in the next line, but a folder and a link are not regular files.
  fs::create_directory(dir_ / ".highscore.json.folderfolder");
  fs::create_symlink("highscore.json", dir_ / ".highscore.json.linklinklink");
  // A second name brings the link count to 2, which protects both names.
  fs::create_hard_link(dir_ / ".highscore.json.twicetwice12", dir_ / "twice");
  // Only another user can be given a file that is then not one's own. If the player is the same
  // user, this file would count as a cut-off write and be removed.
  if (test_support::player_is_other_user()) {
    put(".highscore.json.othersothers", "x");
    ASSERT_TRUE(test_support::give_to_player(dir_ / ".highscore.json.othersothers"));
  }
  // Goes into subfolders too, so the comparison covers elsewhere as well as dir_.
  const auto all = [this] {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      names.insert(fs::relative(entry.path(), dir_));
    }
    return names;
  };
  std::set<std::string> kept = all();
  for (const std::string& name : cut_off) kept.erase(name);
  // The cleanup takes a lock for each place it looks in and leaves the lock file there. The one
  // for highscore.json is in the list already; settings.json adds two, beside the link and beside
  // its target.
  kept.insert({".settings.json.lock", "elsewhere/.real.json.lock"});
  const std::vector<std::string> own = {"highscore.json", "settings.json"};
  {
    // While this lock is held, the temporary of highscore.json may belong to a live write and has
    // to stay. The one beside real.json has a lock of its own and goes in the same call.
    const FileLock writing(dir_ / "highscore.json", 1);  // another game's write in progress
    UserFiles(dir_).remove_cut_off_writes(own);
    EXPECT_TRUE(fs::exists(dir_ / cut_off[0]));
    EXPECT_FALSE(fs::exists(dir_ / cut_off[2]));
  }
  // The lock was released at the end of the block, so this second pass also removes what the first
  // had to leave.
  UserFiles(dir_).remove_cut_off_writes(own);
  EXPECT_EQ(all(), kept);
}
}  // namespace
}  // namespace platform
