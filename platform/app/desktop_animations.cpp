#include "platform/app/desktop_animations.h"

#include <dbus/dbus.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/app/session_bus_address.h"
#include "platform/core/diagnostics.h"

namespace platform {
namespace {

// A running portal answers within a few milliseconds, and one the bus starts for this very
// question within about a tenth of a second. Past a quarter of a second the desktop is
// stuck, and the player is better served by a game in full motion than by a wait.
constexpr std::chrono::milliseconds kAnswerTimeout{250};

struct ConnectionCloser {
  void operator()(DBusConnection* connection) const {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
};
struct MessageUnref {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

struct Error {
  DBusError error{};
  Error() { dbus_error_init(&error); }
  ~Error() { dbus_error_free(&error); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  bool is(const char* name) const { return dbus_error_has_name(&error, name) != FALSE; }
};

// Read wraps the value in one variant more than it declares, a slip that portals keep for
// the callers built on it; newer portals may mend it, so one level is taken as well.
std::optional<bool> boolean_in(DBusMessage* reply) {
  DBusMessageIter value{};
  const bool variant = dbus_message_has_signature(reply, DBUS_TYPE_VARIANT_AS_STRING) != FALSE &&
                       dbus_message_iter_init(reply, &value) != FALSE;
  if (variant) {
    for (int level = 0; level < 2 && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_VARIANT;
         ++level) {
      DBusMessageIter inner{};
      dbus_message_iter_recurse(&value, &inner);
      value = inner;
    }
    if (dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BOOLEAN) {
      dbus_bool_t enabled = FALSE;
      dbus_message_iter_get_basic(&value, &enabled);
      return enabled != FALSE;
    }
  }
  char* inside = variant ? dbus_message_iter_get_signature(&value) : nullptr;
  const std::string kind = inside != nullptr ? inside : dbus_message_get_signature(reply);
  dbus_free(inside);
  warn(
      formatted("the desktop's settings portal gives enable-animations as \"%s\", not as a "
                "boolean: ignored",
                kind.c_str()));
  return std::nullopt;
}

// No portal, a portal without settings and a desktop that keeps no such key are the usual
// desktops, and say nothing; anything else is a desktop gone wrong, worth its line.
void tell_refusal(const Error& refusal) {
  const char* usual[] = {DBUS_ERROR_SERVICE_UNKNOWN, DBUS_ERROR_NAME_HAS_NO_OWNER,
                         DBUS_ERROR_UNKNOWN_METHOD,  DBUS_ERROR_UNKNOWN_INTERFACE,
                         DBUS_ERROR_UNKNOWN_OBJECT,  "org.freedesktop.portal.Error.NotFound"};
  for (const char* name : usual) {
    if (refusal.is(name)) return;
  }
  warn(formatted("the desktop's settings portal refused to answer: %s: %s", refusal.error.name,
                 refusal.error.message));
}

// The answer to `question`, or nothing once the deadline passes or the bus hangs up. The
// bus is read here rather than through libdbus's blocking call: that one first waits,
// without any limit, for the question to leave, and on a bus that never finishes the
// handshake it never does.
Message answer_to(DBusConnection* bus, dbus_uint32_t question) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
  for (bool open = true;;) {
    while (Message message{dbus_connection_pop_message(bus)}) {
      if (dbus_message_get_reply_serial(message.get()) == question) return message;
    }
    if (!open) return nullptr;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      warn(formatted("the desktop's settings portal did not answer within %d ms: ignored",
                     static_cast<int>(kAnswerTimeout.count())));
      return nullptr;
    }
    open = dbus_connection_read_write(bus, static_cast<int>(left.count())) != FALSE;
  }
}

}  // namespace

std::optional<bool> desktop_animations_enabled() {
  // Never a bus of our own: one started now could hold no portal.
  const std::string address =
      session_bus_address(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
  if (address.empty()) return std::nullopt;
  Error error;
  // A private connection: SDL holds the shared one, and this one is closed once answered.
  const Connection bus(dbus_connection_open_private(address.c_str(), &error.error));
  if (!bus) return std::nullopt;
  // The bus takes nothing before Hello; sent ahead of the question without waiting for its
  // answer, the whole exchange is one round trip.
  const Message hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                   DBUS_INTERFACE_DBUS, "Hello"));
  // Read is on every version of the portal; ReadOne would first need the version asked.
  const Message question(dbus_message_new_method_call("org.freedesktop.portal.Desktop",
                                                      "/org/freedesktop/portal/desktop",
                                                      "org.freedesktop.portal.Settings", "Read"));
  const char* name_space = "org.gnome.desktop.interface";
  const char* key = "enable-animations";
  dbus_uint32_t serial = 0;
  if (!hello || !question ||
      dbus_message_append_args(question.get(), DBUS_TYPE_STRING, &name_space, DBUS_TYPE_STRING,
                               &key, DBUS_TYPE_INVALID) == FALSE ||
      dbus_connection_send(bus.get(), hello.get(), nullptr) == FALSE ||
      dbus_connection_send(bus.get(), question.get(), &serial) == FALSE) {
    return std::nullopt;
  }
  const Message reply = answer_to(bus.get(), serial);
  if (!reply) return std::nullopt;
  if (dbus_set_error_from_message(&error.error, reply.get()) != FALSE) {
    tell_refusal(error);
    return std::nullopt;
  }
  return boolean_in(reply.get());
}

}  // namespace platform
