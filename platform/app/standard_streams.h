#pragma once
// The process's standard streams made safe to use before anything else opens a file.
namespace platform {

/// Ignores SIGPIPE and SIGXFSZ, so a reader that went away or a file-size limit is a
/// failed write the program sees, not its death; and puts /dev/null in place of a closed standard
/// stream, so that no file the program opens later takes its number. Standard output then refuses
/// every write.
void guard_standard_streams();

}  // namespace platform
