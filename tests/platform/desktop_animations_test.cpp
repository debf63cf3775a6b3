// The desktop's wish for animations, asked of a real session bus: a private dbus-daemon and
// a stand-in for the settings portal (fake-portal) that answers as each case says.
#include "platform/app/desktop_animations.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/captured_diagnostics.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::LiveProgram;

// What a test leaves running dies with it, however it ends: nobody else would stop a bus.
void die_with_the_test() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// A session bus of its own in `dir`, at dir/bus, that starts no service: a portal is on it
// only when a case puts one there.
class PrivateBus {
 public:
  explicit PrivateBus(const fs::path& dir) {
    const fs::path config = dir / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path="
                          << (dir / "bus").string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                             "</busconfig>\n";
    daemon_.emplace(
        "/usr/bin/dbus-daemon",
        std::vector<std::string>{"--config-file=" + config.string(), "--nofork", "--print-address"},
        die_with_the_test);
    address_ = daemon_->read_line().value_or("");
  }
  const std::string& address() const { return address_; }
  std::string err() const { return daemon_->err(); }

 private:
  std::optional<LiveProgram> daemon_;
  std::string address_;
};

// The session's two variables, put back as they were.
class SavedEnvironment {
 public:
  SavedEnvironment() {
    for (int at = 0; at < 2; ++at) {
      const char* value = std::getenv(kNames[at]);
      if (value != nullptr) saved_[at] = value;
    }
  }
  ~SavedEnvironment() {
    for (int at = 0; at < 2; ++at) put(kNames[at], saved_[at]);
  }
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;
  static void put(const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

 private:
  static constexpr const char* kNames[2] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
  std::optional<std::string> saved_[2];
};

// A socket that takes connections into its queue and never reads them: a hung bus.
int mute_socket(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

enum class Bus {
  Named,          // DBUS_SESSION_BUS_ADDRESS names the private bus
  InRuntimeDir,   // no address; the private bus at $XDG_RUNTIME_DIR/bus
  NoneListening,  // the address names a socket nobody listens on
  Unnamed,        // no address and no bus in the runtime folder
  Mute,           // the address names a socket that never answers
};

struct PortalCase {
  const char* name;
  Bus bus;
  const char* portal;  // the stand-in's answer; nullptr: no portal on the bus
  std::optional<bool> expected;
  const char* says;  // what stderr gets
};

constexpr const char* kLate =
    "memory-run: the desktop's settings portal did not answer within 250 ms: ignored\n";

const PortalCase kCases[] = {
    {"animations_off", Bus::Named, "false", false, ""},
    {"animations_on", Bus::Named, "true", true, ""},
    {"value_in_one_variant", Bus::Named, "single-false", false, ""},
    {"no_portal", Bus::Named, nullptr, std::nullopt, ""},
    {"no_such_key", Bus::Named, "not-found", std::nullopt, ""},
    {"a_string_for_a_boolean", Bus::Named, "text", std::nullopt,
     "memory-run: the desktop's settings portal gives enable-animations as \"s\", not as a "
     "boolean: ignored\n"},
    // An answer that comes seconds late is not waited for.
    {"portal_answering_late", Bus::Named, "late", std::nullopt, kLate},
    {"bus_in_the_runtime_folder", Bus::InRuntimeDir, "false", false, ""},
    {"nothing_listening", Bus::NoneListening, nullptr, std::nullopt, ""},
    {"no_bus_at_all", Bus::Unnamed, nullptr, std::nullopt, ""},
    {"bus_never_answering", Bus::Mute, nullptr, std::nullopt, kLate},
};

// What a case puts in place, taken down when the case ends, however it ends.
class Desktop {
 public:
  Desktop() { fs::create_directory(dir_ / "empty"); }
  ~Desktop() {
    if (mute_ >= 0) close(mute_);
    portal_.reset();
    bus_.reset();
    fs::remove_all(dir_);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // The bus and the portal of `c`, and the session's variables that lead to them.
  void start(const PortalCase& c) {
    if (c.bus == Bus::Named || c.bus == Bus::InRuntimeDir) {
      bus_.emplace(dir_);
      ASSERT_FALSE(bus_->address().empty()) << bus_->err();
    }
    if (c.bus == Bus::Mute) {
      mute_ = mute_socket(dir_ / "mute");
      ASSERT_GE(mute_, 0);
    }
    if (c.portal != nullptr) {
      portal_.emplace("fake-portal", std::vector<std::string>{c.portal}, [&] {
        die_with_the_test();
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().c_str(), 1);
      });
      ASSERT_EQ(portal_->read_line(), "ready") << portal_->err();
    }
    std::optional<std::string> address;
    if (c.bus == Bus::Named) address = bus_->address();
    if (c.bus == Bus::NoneListening) address = "unix:path=" + (dir_ / "none").string();
    if (c.bus == Bus::Mute) address = "unix:path=" + (dir_ / "mute").string();
    SavedEnvironment::put("DBUS_SESSION_BUS_ADDRESS", address);
    SavedEnvironment::put("XDG_RUNTIME_DIR",
                          (c.bus == Bus::InRuntimeDir ? dir_ : dir_ / "empty").string());
  }

 private:
  fs::path dir_ = test_support::fresh_temp_dir("memory-run-portal");
  std::optional<PrivateBus> bus_;
  int mute_ = -1;
  std::optional<LiveProgram> portal_;
};

TEST(DesktopAnimations, FollowWhatTheSessionBusAnswers) {
  for (const PortalCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const SavedEnvironment saved;
    Desktop desktop;
    desktop.start(c);
    if (HasFatalFailure()) return;

    test_support::CapturedDiagnostics diagnostics;
    EXPECT_EQ(platform::desktop_animations_enabled(), c.expected);
    EXPECT_EQ(diagnostics.take(), c.says);
  }
}

}  // namespace
