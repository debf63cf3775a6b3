#include "platform/app/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

volatile std::sig_atomic_t g_stop = 0;
int g_pipe[2] = {-1, -1};

extern "C" void note_stop(int) {
  // The interrupted code may be about to read errno: a failed write here would turn its
  // "no such file" into something else.
  const int interrupted_errno = errno;
  g_stop = 1;
  const char byte = 's';
  // A full pipe already says it all.
  [[maybe_unused]] const auto wrote = ::write(g_pipe[1], &byte, 1);
  errno = interrupted_errno;
}

}  // namespace

void catch_stop_signals() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = note_stop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking read returns, and the loop looks at the flag
  for (const int number : {SIGTERM, SIGINT}) {
    // One ignored by whoever started us stays ignored, as a shell's background jobs expect.
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

bool stop_requested() { return g_stop != 0; }

int stop_signal_fd() { return g_pipe[0]; }

}  // namespace platform
