// Two games take turns at one file whichever lock the other holds: this lock, from this
// process or another, or the folder lock that games before it took.
#include "platform/core/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Something that holds a lock until it is destroyed.
class Holder {
 public:
  virtual ~Holder() = default;
};

class LockHere : public Holder {
 public:
  explicit LockHere(const fs::path& file) : lock_(file, 1) { EXPECT_TRUE(lock_.held()); }

 private:
  FileLock lock_;
};

// The lock file locked the way every other program does, by a process of its own.
class LockInAnotherProcess : public Holder {
 public:
  explicit LockInAnotherProcess(const fs::path& file) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    child_ = ::fork();
    if (child_ == 0) {
      const int fd = ::open((file.parent_path() / lock_file_name("highscore.json")).c_str(),
                            O_WRONLY | O_CREAT, 0644);
      struct flock whole {};
      whole.l_type = F_WRLCK;
      whole.l_whence = SEEK_SET;
      const char held = ::fcntl(fd, F_SETLK, &whole) == 0 ? 'y' : 'n';
      [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
      ::pause();
      _exit(0);
    }
    ::close(ready[1]);
    char held = 'n';
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    ::close(ready[0]);
  }
  ~LockInAnotherProcess() override {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_ = -1;
};

// What a game before the lock file held while it wrote.
class OldGamesFolderLock : public Holder {
 public:
  explicit OldGamesFolderLock(const fs::path& file)
      : fd_(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~OldGamesFolderLock() override { ::close(fd_); }

 private:
  int fd_;
};

TEST(FileLock, AnotherHolderOfEitherLockKeepsItBusyUntilItLetsGo) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Holder>(const fs::path&)> hold;
  };
  const Case cases[] = {
      {"this lock, in this process",
       [](const fs::path& file) { return std::make_unique<LockHere>(file); }},
      {"a lock of the lock file in another process",
       [](const fs::path& file) { return std::make_unique<LockInAnotherProcess>(file); }},
      {"an old game's folder lock",
       [](const fs::path& file) { return std::make_unique<OldGamesFolderLock>(file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = test_support::fresh_temp_dir("memory-run-lock") / "highscore.json";
    std::unique_ptr<Holder> other = c.hold(file);
    {
      const FileLock lock(file, 2);
      EXPECT_FALSE(lock.held());
      EXPECT_TRUE(lock.busy());
      EXPECT_EQ(lock.why(), "another game holds it");
    }
    other.reset();
    EXPECT_TRUE(FileLock(file, 1).held());
    fs::remove_all(file.parent_path());
  }
}

// While it is held, an old game finds its folder lock taken, and waits as it always did.
TEST(FileLock, AnOldGameFindsTheFolderLockedWhileItIsHeld) {
  const fs::path folder = test_support::fresh_temp_dir("memory-run-lock");
  std::optional<FileLock> lock(std::in_place, folder / "highscore.json", 1);
  ASSERT_TRUE(lock->held());
  EXPECT_EQ(lock->path(), folder / ".highscore.json.lock");
  const int old_game = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_NE(::flock(old_game, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(errno, EWOULDBLOCK);
  lock.reset();
  EXPECT_EQ(::flock(old_game, LOCK_EX | LOCK_NB), 0);
  ::close(old_game);
  fs::remove_all(folder);
}

// Where no lock file can be had (a link planted at its name), the folder lock alone keeps
// two games apart, and the link is never followed.
TEST(FileLock, WhereNoLockFileCanBeMadeTheFolderLockServesAlone) {
  const fs::path folder = test_support::fresh_temp_dir("memory-run-lock");
  std::ofstream(folder / "victim") << "the player's";
  fs::create_symlink("victim", folder / ".highscore.json.lock");
  {
    const FileLock first(folder / "highscore.json", 1);
    EXPECT_TRUE(first.held());
    const FileLock second(folder / "highscore.json", 1);
    EXPECT_TRUE(second.busy());
  }
  EXPECT_TRUE(fs::is_symlink(folder / ".highscore.json.lock"));
  std::ifstream victim(folder / "victim");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "the player's");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace platform
