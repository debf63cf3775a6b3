#pragma once
// A second user for tests of other people's files. Root reads and writes everything, so a
// test run as root plays as "nobody" (65534) in a child process and keeps root as the other
// user; a test run as anyone else plays as itself, and a file of its own with no
// permissions stands in for another user's.
//
//   give_to_player(dir);
//   run_program("memory-run", args, script, [] { become_player(); });
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace test_support {

/// True when the tests run as root, and the player is another user.
bool player_is_other_user();
uid_t player_uid();
gid_t player_gid();

/// Makes `path` the player's (nothing to do when the player is the tests' own user).
bool give_to_player(const std::filesystem::path& path);

/// The game as the player can start it: bin/memory-run when the player reaches it and its
/// assets, else a copy of both in a folder anyone may read (a build tree under root's
/// home is closed to other users). The copy is made once and removed at exit.
std::string player_program();

/// In a child process: takes the player's identity; exits the child (126) if it cannot.
void become_player();

/// Runs `body` in a child process as the player; its result, or -1 when it did not end
/// by returning.
int as_player(const std::function<int()>& body);

}  // namespace test_support
