#include "support/player.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

bool player_is_other_user() { return ::geteuid() == 0; }
uid_t player_uid() { return player_is_other_user() ? kNobody : ::geteuid(); }
gid_t player_gid() { return player_is_other_user() ? kNobody : ::getegid(); }

bool give_to_player(const std::filesystem::path& path) {
  return !player_is_other_user() || ::lchown(path.c_str(), kNobody, kNobody) == 0;
}

void become_player() {
  if (!player_is_other_user()) return;
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
      ::setresuid(kNobody, kNobody, kNobody) != 0) {
    _exit(126);
  }
}

int as_player(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    become_player();
    _exit(body());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace test_support
