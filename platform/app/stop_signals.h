#pragma once
// SIGTERM and SIGINT for the headless program: the handler only notes the request, and
// the loop ends between two frames or two script lines, never inside one, so a record
// being written is always finished first. (A window gets them from SDL as a quit event.)
namespace platform {

/// Installs the handlers, leaving a signal that was ignored when the program started
/// ignored, as SDL does for a window; calls after the first do nothing.
void catch_stop_signals();
/// True once a stop signal has arrived.
bool stop_requested();
/// Turns readable once a stop signal has arrived, for waits on input; -1 before
/// catch_stop_signals().
int stop_signal_fd();

}  // namespace platform
