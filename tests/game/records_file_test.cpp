// The records file as a hostile or careless environment leaves it, through the real
// program played as the player: another user's file, a read-only one, a link, a FIFO, a
// file-size limit, planted entries, and two games on one folder. Nothing the player had
// is lost, nothing is hung on, and each refusal is one line on stderr.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "soak/game_driver.h"
#include "support/player.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using test_support::become_player;
using test_support::give_to_player;

constexpr const char* kEasy = "Game_world/scenes/Easy/easy_forest";
constexpr const char* kMedium = "Game_world/scenes/Medium/medium_lava";
constexpr const char* kHard = "Game_world/scenes/Hard/hard_water";
constexpr const char* kLock = ".highscore.json.lock";
constexpr const char* kOld = R"({"easy_highscore":50,"medium_highscore":60,"hard_highscore":70})";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string records(int easy, int medium, int hard) {
  return R"({"easy_highscore":)" + std::to_string(easy) + R"(,"medium_highscore":)" +
         std::to_string(medium) + R"(,"hard_highscore":)" + std::to_string(hard) + "}";
}

long count(const std::string& text, const std::string& part) {
  long found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// One game, played as the player; a hang is ended by the alarm, not the test's timeout.
class Game {
 public:
  Game(const char* screen, const fs::path& data, const std::function<void()>& also = {})
      : driver_(
            {"--screen", screen, "--data-dir", data.string(), "--seed", "3"},
            [also] {
              alarm(60);
              if (also) also();
              become_player();
            },
            test_support::player_program()) {}
  Game(const std::string& program, const std::vector<std::string>& args) : driver_(program, args) {}

  int pid() { return driver_.program().pid(); }
  Json state() { return driver_.step("").value_or(Json()); }
  /// Clears `boards` boards; the state after the last.
  Json clear(int boards) {
    Json now = state();
    for (int board = 0; board < boards && now.is_object(); ++board) {
      now = driver_.step(soak::clear_board(now) + "wait 0.6\n").value_or(Json());
    }
    return now;
  }
  /// Quits; the exit status and all of stderr.
  std::pair<int, std::string> quit() {
    driver_.program().send("quit\n");
    const int status = driver_.program().wait();
    return {status, driver_.program().err()};
  }

 private:
  soak::GameDriver driver_;
};

class RecordsFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(give_to_player(data_)); }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(data_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(data_, ignored);
  }
  fs::path file() const { return data_ / "highscore.json"; }
  std::string cannot_write(const std::string& why) const {
    return "memory-run: cannot write " + file().string() + ": " + why + "; the old records stay\n";
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  struct Limited {
    int status = -1;
    Json after;       // the state after the last board
    std::string err;  // all of stderr
  };
  /// Plays `boards` hard boards under a file-size limit that every write passes. Standard
  /// error goes through a FIFO, which no limit cuts.
  Limited play_under_a_size_limit(int boards) const {
    const fs::path err_fifo = test_support::fresh_temp_dir("memory-run-err") / "err";
    if (::mkfifo(err_fifo.c_str(), 0666) != 0) return {};
    Limited played;
    std::thread reader([&played, &err_fifo] { played.err = read_file(err_fifo); });
    {
      Game game(kHard, data_, [&err_fifo] {
        const int fd = ::open(err_fifo.c_str(), O_WRONLY);
        ::dup2(fd, 2);
        const rlimit limit{16, 16};
        const rlimit no_core{0, 0};  // a game the signal ends dumps no core
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::setrlimit(RLIMIT_CORE, &no_core);
      });
      played.after = game.clear(boards);
      played.status = game.quit().first;
    }
    reader.join();
    fs::remove_all(err_fifo.parent_path());
    return played;
  }

  fs::path data_ = test_support::fresh_temp_dir("memory-run-records");
};

// What the player cannot read may hold someone's records: it is read as 0, never
// replaced, and the line says what stopped the read, never "damaged".
TEST_F(RecordsFileTest, AFileThePlayerCannotReadIsNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
  };
  const Case cases[] = {
      {"another user's file",
       [](const fs::path& file) {
         std::ofstream(file) << kOld;
         // Root's own file is another user's to the player; else one's own, with no rights.
         fs::permissions(file, test_support::player_is_other_user()
                                   ? fs::perms::owner_read | fs::perms::owner_write
                                   : fs::perms::none);
       },
       "Permission denied"},
      {"a FIFO", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); }, "not a regular file"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file());
    c.make(file());
    const auto before = fs::symlink_status(file());
    Game game(kHard, data_);
    const Json after = game.clear(1);
    EXPECT_EQ(after["global"]["player_score"], 1);
    const auto [status, err] = game.quit();
    EXPECT_EQ(status, 0);
    const std::string read_line = "memory-run: cannot read records in " + file().string() + ": " +
                                  c.why + "; they count as 0 and the file is left as it is\n";
    EXPECT_EQ(err, read_line + cannot_write(std::string("it cannot be read (") + c.why + ")") +
                       read_line);
    EXPECT_EQ(count(err, "damaged"), 0);
    EXPECT_EQ(fs::symlink_status(file()).type(), before.type());
    EXPECT_EQ(fs::symlink_status(file()).permissions(), before.permissions());
    EXPECT_EQ(entries(), (std::vector<std::string>{kLock, "highscore.json"}));
    if (fs::is_regular_file(file())) {
      fs::permissions(file(), fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(read_file(file()), kOld);
    }
  }
}

TEST_F(RecordsFileTest, AFileOrFolderThePlayerMayNotWriteKeepsItsContentAndMode) {
  struct Case {
    const char* name;
    fs::perms file_mode;
    fs::perms folder_mode;
    const char* why;
    std::vector<std::string> left;  // no lock file where none can be made
  };
  const fs::perms read_all = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms exec_all = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"read-only file",
       read_all,
       read_all | exec_all | fs::perms::owner_write,
       "it is read-only",
       {kLock, "highscore.json"}},
      {"read-only folder",
       read_all | fs::perms::owner_write,
       read_all | exec_all,
       "Permission denied",
       {"highscore.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(data_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(file());
    fs::remove(data_ / kLock);
    std::ofstream(file()) << records(0, 0, 0);
    ASSERT_TRUE(give_to_player(file()));
    fs::permissions(file(), c.file_mode);
    fs::permissions(data_, c.folder_mode);
    Game game(kHard, data_);
    game.clear(2);  // both boards beat the record read, so both try
    const auto [status, err] = game.quit();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, cannot_write(c.why) + cannot_write(c.why));
    EXPECT_EQ(read_file(file()), records(0, 0, 0));
    EXPECT_EQ(fs::status(file()).permissions(), c.file_mode);
    EXPECT_EQ(entries(), c.left);
  }
}

// The player keeps the records elsewhere through a link: it stays a link, and the file it
// leads to takes the record and keeps its mode. The writes are made beside that file, and
// what one cut off there left is taken away at the next start.
TEST_F(RecordsFileTest, ALinkedFileIsWrittenThroughTheLink) {
  const fs::path elsewhere = data_ / "elsewhere";
  fs::create_directory(elsewhere);
  ASSERT_TRUE(give_to_player(elsewhere));
  std::ofstream(elsewhere / "mine.json") << records(5, 6, 0);
  ASSERT_TRUE(give_to_player(elsewhere / "mine.json"));
  fs::permissions(elsewhere / "mine.json", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("elsewhere/mine.json", file());
  std::ofstream(elsewhere / ".mine.json.a1B2c3D4e5F6") << R"({"easy_highscore":5,"med)";
  ASSERT_TRUE(give_to_player(elsewhere / ".mine.json.a1B2c3D4e5F6"));
  Game game(kHard, data_);
  game.clear(1);
  const auto [status, err] = game.quit();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err, "");
  EXPECT_EQ(fs::read_symlink(file()), "elsewhere/mine.json");
  EXPECT_EQ(read_file(elsewhere / "mine.json"), records(5, 6, 1));
  EXPECT_EQ(fs::status(elsewhere / "mine.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(), (std::vector<std::string>{"elsewhere", "highscore.json"}));
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(elsewhere))
    beside.push_back(entry.path().filename());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{".mine.json.lock", "mine.json"}));
}

// A start takes away what writes of the game's own files left when they were cut off,
// and nothing of the player's, however much it looks like one: the data folder may be
// anywhere the player points it.
TEST_F(RecordsFileTest, AStartRemovesWhatCutOffWritesLeftAndNothingOfThePlayers) {
  const std::vector<std::string> left_by_kills = {".highscore.json.a1B2c3D4e5F6",
                                                  ".settings.json.A1b2C3d4E5f6"};
  const std::vector<std::string> players = {".profile.backup202401", ".bashrc.202401011200",
                                            ".notes.txt.AAAABBBBCCCC",
                                            "highscore.json.a1B2c3D4e5F6"};
  for (const auto* names : {&left_by_kills, &players}) {
    for (const std::string& name : *names) {
      std::ofstream(data_ / name) << "x";
      ASSERT_TRUE(give_to_player(data_ / name));
    }
  }
  Game game(kHard, data_);
  game.state();
  EXPECT_EQ(game.quit(), std::make_pair(0, std::string()));
  std::vector<std::string> expected = players;
  expected.insert(expected.end(), {kLock, ".settings.json.lock"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries(), expected);
}

// A folder that may be written but not read (mode 0333) takes the records: the lock, the
// write and the next board's read need no listing of it.
TEST_F(RecordsFileTest, AFolderThatMayBeWrittenButNotReadTakesTheRecords) {
  const fs::perms write_and_search = fs::perms::owner_write | fs::perms::owner_exec |
                                     fs::perms::group_write | fs::perms::group_exec |
                                     fs::perms::others_write | fs::perms::others_exec;
  fs::permissions(data_, write_and_search);
  Game game(kHard, data_);
  const Json after = game.clear(2);
  EXPECT_EQ(after["global"]["hard_highscore"], 2);
  EXPECT_EQ(game.quit(), std::make_pair(0, std::string()));
  fs::permissions(data_, fs::perms::owner_all);
  EXPECT_EQ(read_file(file()), records(0, 0, 2));
  EXPECT_EQ(entries(), (std::vector<std::string>{kLock, "highscore.json"}));
}

// What stands at the lock file's name, and is no file the player may lock, is neither
// followed nor waited on. In a folder that cannot be read, where no folder lock serves
// either, the records are written without a lock, and that is said once.
TEST_F(RecordsFileTest, WithoutALockTheRecordsAreWrittenAndThatIsSaidOnce) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
  };
  const fs::path victim = data_ / "victim";
  const Case cases[] = {
      {"a link", [&victim](const fs::path& lock) { fs::create_symlink(victim, lock); },
       "it is a link"},
      {"a FIFO",
       [](const fs::path& lock) {
         ::mkfifo(lock.c_str(), 0600);
         give_to_player(lock);
       },
       "not a regular file"},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "it is a folder"},
      // Root's file is another user's to the player; else one's own, read-only.
      {"a file the player may not write",
       [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock,
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file());
    fs::remove_all(data_ / kLock);
    std::ofstream(victim) << "the player's";
    ASSERT_TRUE(give_to_player(victim));
    c.make(data_ / kLock);
    const fs::file_type planted = fs::symlink_status(data_ / kLock).type();
    fs::permissions(data_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::remove);
    Game game(kHard, data_);
    game.clear(2);
    const auto [status, err] = game.quit();
    fs::permissions(data_, fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, "memory-run: cannot lock '" + (data_ / kLock).string() + "' (" + c.why +
                       "); written without it, so two games at once may undo each other's "
                       "changes\n");
    EXPECT_EQ(read_file(file()), records(0, 0, 2));
    EXPECT_EQ(read_file(victim), "the player's");
    EXPECT_EQ(fs::symlink_status(data_ / kLock).type(), planted);
  }
}

// B waits on a medium board whose records it read while there were none; A sets easy
// records meanwhile. B's record keeps A's.
TEST_F(RecordsFileTest, TwoGamesOnOneFolderKeepEachOthersRecords) {
  Game b(kMedium, data_);
  EXPECT_EQ(b.state()["global"]["easy_highscore"], 0);
  Game a(kEasy, data_);
  a.clear(3);
  EXPECT_EQ(a.quit(), std::make_pair(0, std::string()));
  ASSERT_EQ(read_file(file()), records(3, 0, 0));
  const Json after = b.clear(1);
  EXPECT_EQ(read_file(file()), records(3, 1, 0));
  EXPECT_EQ(after["global"]["easy_highscore"], 3);  // the next board's read brought it
  EXPECT_EQ(b.quit(), std::make_pair(0, std::string()));
}

// A file-size limit: the write past it fails (the signal would end the game), the old
// file stays and play goes on.
TEST_F(RecordsFileTest, AFileSizeLimitIsAWriteThatCannotBeDone) {
  std::ofstream(file()) << records(0, 0, 0);
  ASSERT_TRUE(give_to_player(file()));
  const Limited played = play_under_a_size_limit(2);
  EXPECT_EQ(played.status, 0);
  ASSERT_TRUE(played.after.is_object()) << "the game ended at its first write";
  EXPECT_EQ(played.after["global"]["player_score"], 2);
  EXPECT_EQ(played.err, cannot_write("File too large") + cannot_write("File too large"));
  EXPECT_EQ(read_file(file()), records(0, 0, 0));
  EXPECT_EQ(entries(), (std::vector<std::string>{kLock, "highscore.json"}));
}

// A damaged file is kept for a person to mend, once. A write that cannot be done takes
// back the copy it made, so a full disk adds none however many boards try, and the same
// bytes are never kept twice, not even after a game cut off between keeping and writing.
TEST_F(RecordsFileTest, ADamagedFileIsKeptOnceHoweverOftenItsWriteFails) {
  const std::string damaged = R"({"easy_highscore":4,"hard_highscore":"five"})";
  std::ofstream(file()) << damaged;
  ASSERT_TRUE(give_to_player(file()));
  const Limited played = play_under_a_size_limit(3);
  const std::string damaged_line =
      "memory-run: damaged records in " + file().string() + "; unusable values read as 0\n";
  const std::string attempt = cannot_write("File too large") + damaged_line;
  EXPECT_EQ(played.err, damaged_line + attempt + attempt + attempt);
  EXPECT_EQ(read_file(file()), damaged);
  EXPECT_EQ(entries(), (std::vector<std::string>{kLock, "highscore.json"}));

  const fs::path kept = data_ / "highscore.json.damaged";
  for (const char* when : {"room on the disk again", "the same bytes once more"}) {
    SCOPED_TRACE(when);
    Game game(kHard, data_);
    game.clear(1);
    const auto [status, err] = game.quit();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, damaged_line + "memory-run: damaged records in " + file().string() +
                       " kept as " + kept.string() + "\n");
    EXPECT_EQ(read_file(file()), records(4, 0, 1));
    EXPECT_EQ(read_file(kept), damaged);
    EXPECT_EQ(entries(),
              (std::vector<std::string>{kLock, "highscore.json", "highscore.json.damaged"}));
    fs::remove(file());
    std::ofstream(file()) << damaged;
    ASSERT_TRUE(give_to_player(file()));
  }
}

// Entries planted where a write might go, by the process number the game once used:
// the game neither writes through a link nor waits on a FIFO, and leaves both alone.
TEST_F(RecordsFileTest, PlantedEntriesAreNeitherFollowedNorWaitedOn) {
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link");
    fs::remove_all(data_ / "victim");
    fs::remove_all(file());
    std::ofstream(data_ / "victim") << "the player's";
    Game game(kHard, data_);
    game.state();
    // The game is in its folder now; its process number is what a planter would guess.
    const fs::path planted = data_ / ("highscore.json.tmp-" + std::to_string(game.pid()));
    fifo ? (void)::mkfifo(planted.c_str(), 0666) : fs::create_symlink(data_ / "victim", planted);
    game.clear(1);
    const auto [status, err] = game.quit();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(read_file(data_ / "victim"), "the player's");
    EXPECT_EQ(fs::symlink_status(file()).type(), fs::file_type::regular);
    EXPECT_EQ(read_file(file()), records(0, 0, 1));
    EXPECT_EQ(fs::symlink_status(planted).type(),
              fifo ? fs::file_type::fifo : fs::file_type::symlink);
    fs::remove(planted);
  }
}

// Two games that have the same process number, each in a namespace of its own, write
// their records side by side: none of the writes fails and both records are whole.
TEST_F(RecordsFileTest, GamesWithTheSameProcessNumberNeverCollide) {
  if (!test_support::player_is_other_user() ||
      std::system("unshare --pid --fork true 2>/dev/null") != 0) {
    GTEST_SKIP() << "process number namespaces need root and unshare";
  }
  constexpr int kBoards = 60;
  const auto play = [this](const char* screen, std::string& err) {
    Game game("/usr/bin/unshare",
              {"--pid", "--fork", "--kill-child", std::string(MEMORY_RUN_BIN_DIR) + "/memory-run",
               "--headless", "--script", "-", "--screen", screen, "--data-dir", data_.string()});
    game.clear(kBoards);
    err = game.quit().second;
  };
  std::string easy_err;
  std::string hard_err;
  std::thread easy(play, kEasy, std::ref(easy_err));
  play(kHard, hard_err);
  easy.join();
  EXPECT_EQ(easy_err, "");
  EXPECT_EQ(hard_err, "");
  EXPECT_EQ(read_file(file()), records(kBoards, 0, kBoards));
}

}  // namespace
