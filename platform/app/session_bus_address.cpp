#include "platform/app/session_bus_address.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <string_view>

namespace platform {
namespace {

// An autolaunch entry starts a bus of its own for the caller: it holds nothing of the
// desktop, and starting it would cost far more than the answer is worth.
std::string without_autolaunch(std::string_view address) {
  std::string kept;
  while (!address.empty()) {
    const std::size_t end = address.find(';');
    const std::string_view entry = address.substr(0, end);
    if (!entry.empty() && !entry.starts_with("autolaunch:")) {
      if (!kept.empty()) kept += ';';
      kept += entry;
    }
    address = end == std::string_view::npos ? std::string_view() : address.substr(end + 1);
  }
  return kept;
}

}  // namespace

std::string session_bus_address(const char* named, const char* runtime_dir) {
  if (named != nullptr && *named != '\0') return without_autolaunch(named);
  if (runtime_dir == nullptr || *runtime_dir == '\0') return {};
  const std::string socket = std::string(runtime_dir) + "/bus";
  struct stat info {};
  if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
  char* escaped = dbus_address_escape_value(socket.c_str());
  if (escaped == nullptr) return {};
  std::string address = std::string("unix:path=") + escaped;
  dbus_free(escaped);
  return address;
}

}  // namespace platform
