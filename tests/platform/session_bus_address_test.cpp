// Where the session bus is found, and that no address the game dials starts one.
#include "platform/app/session_bus_address.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A socket file at `path`, as a running bus leaves in the runtime folder.
void make_socket(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The struct starts zeroed and the copy stops one byte short of sun_path, so the path keeps its
  // terminating zero.
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  // Closing the descriptor does not unlink the name that bind created, so the socket file stays
  // for the cases below, with nobody listening on it.
  close(fd);
}

TEST(SessionBusAddress, TakesTheNamedBusElseTheRuntimeFoldersAndNeverAutolaunches) {
  const fs::path dir = test_support::fresh_temp_dir("memory-run-bus");
  fs::create_directories(dir / "with bus");
  make_socket(dir / "with bus" / "bus");
  fs::create_directories(dir / "file bus");
  // A regular file under the bus's name: its case expects an empty address, so existing is not
  // enough.
  std::ofstream(dir / "file bus" / "bus") << "not a socket";
  // The cases hold bare c_str() pointers, so these strings must outlive the table.
  const std::string with_bus = (dir / "with bus").string();
  const std::string file_bus = (dir / "file bus").string();
  // The space is escaped as the address syntax asks.
  const std::string runtime_bus = "unix:path=" + dir.string() + "/with%20bus/bus";

  struct Case {
    const char* named;
    const char* runtime_dir;
    std::string expected;
  };
  // Autolaunch entries are dropped from a list and the rest keep their order. When nothing else
  // was named the answer is empty, even with a socket in the runtime folder: only a null or empty
  // name turns to that folder.
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", with_bus.c_str(), "unix:path=/run/user/1000/bus"},
      {"unix:path=/a;unix:abstract=b", nullptr, "unix:path=/a;unix:abstract=b"},
      {"autolaunch:", with_bus.c_str(), ""},
      {"autolaunch:;unix:path=/b", nullptr, "unix:path=/b"},
      {"unix:path=/a;autolaunch:scope=*user;unix:abstract=c", nullptr,
       "unix:path=/a;unix:abstract=c"},
      {"", with_bus.c_str(), runtime_bus},
      {nullptr, with_bus.c_str(), runtime_bus},
      {nullptr, file_bus.c_str(), ""},
      {nullptr, dir.c_str(), ""},
      {nullptr, "", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::session_bus_address(c.named, c.runtime_dir), c.expected)
        << (c.named != nullptr ? c.named : "(unset)") << " / "
        << (c.runtime_dir != nullptr ? c.runtime_dir : "(unset)");
  }
  fs::remove_all(dir);
}

}  // namespace
