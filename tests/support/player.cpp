/*
 * Lets tests act as a user without root's rights: under root the player is user and group 65534,
 * otherwise the tests' own user. The identity changes only in a forked child, because a process
 * that has given up root cannot take it back. player_program uses such a child to find out whether
 * the player can reach the built game, and makes a copy if not.
 */
#include "support/player.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "support/process.h"

namespace test_support {

namespace {

constexpr uid_t kNobody = 65534;

namespace fs = std::filesystem;

fs::path& player_copy() {
  static fs::path copy;
  return copy;
}

void remove_player_copy() {
  std::error_code ignored;
  if (!player_copy().empty()) fs::remove_all(player_copy(), ignored);
}

}  // namespace

bool player_is_other_user() { return ::geteuid() == 0; }
uid_t player_uid() { return player_is_other_user() ? kNobody : ::geteuid(); }
gid_t player_gid() { return player_is_other_user() ? kNobody : ::getegid(); }

bool give_to_player(const std::filesystem::path& path) {
  // lchown changes a symbolic link itself, not its target, and a folder's contents keep their
  // owner.
  return !player_is_other_user() || ::lchown(path.c_str(), kNobody, kNobody) == 0;
}

std::string player_program() {
  static const std::string program = [] {
    if (!player_is_other_user()) return std::string("memory-run");
    // The program looks for its assets beside its own folder, as in the build tree.
    const fs::path built = fs::absolute(program_path("memory-run"));
    const fs::path assets = built.parent_path().parent_path() / "assets";
    const bool reached =
        as_player([&] {
          // access checks the real user id, which become_player changes too, so the answer covers
          // the player's way through each parent folder as well.
          return ::access(built.c_str(), X_OK) == 0 && ::access(assets.c_str(), R_OK | X_OK) == 0
                     ? 0
                     : 1;
        }) == 0;
    if (reached) return built.string();
    std::string folder = (fs::temp_directory_path() / "memory-run-player-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return built.string();
    player_copy() = folder;
    // player_copy() has already been called, so its static path was built before this handler was
    // registered and is destroyed only after the handler has run.
    std::atexit(remove_player_copy);
    // mkdtemp makes a folder that only its owner can enter.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(player_copy() / "bin");
    fs::copy_file(built, player_copy() / "bin" / "memory-run");
    fs::copy(assets, player_copy() / "assets", fs::copy_options::recursive);
    return (player_copy() / "bin" / "memory-run").string();
  }();
  return program;
}

void become_player() {
  if (!player_is_other_user()) return;
  // The order matters: once the user id is given up, the process may no longer change its groups.
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
      ::setresuid(kNobody, kNobody, kNobody) != 0) {
    _exit(126);
  }
}

int as_player(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    become_player();
    // _exit skips the atexit handlers, so a child does not delete the copied game that its parent
    // still uses.
    _exit(body());
  }
  int status = 0;
  // Only the low 8 bits of the body's result come back: 256 would read as 0, and 126 also means
  // that the identity could not be taken.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace test_support
