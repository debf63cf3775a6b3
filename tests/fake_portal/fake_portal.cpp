// A stand-in for the desktop's settings portal on a private session bus, answering
// org.gnome.desktop.interface / enable-animations as its one argument says:
//
//   fake-portal true | false     the value, wrapped in two variants as Read gives it
//   fake-portal single-false     false in one variant, as a mended Read gives it
//   fake-portal text             a string where a boolean belongs
//   fake-portal not-found        the portal's error for a key the desktop does not keep
//   fake-portal late             true, but only seconds after the question
//
// Prints "ready" once it owns the portal's name; any other question is refused as an
// unknown method, so a caller asking the wrong thing reads as no portal at all.
#include <dbus/dbus.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr unsigned kLateSeconds = 5;

bool is_the_question(DBusMessage* message) {
  const char* name_space = nullptr;
  const char* key = nullptr;
  return dbus_message_is_method_call(message, "org.freedesktop.portal.Settings", "Read") &&
         dbus_message_has_path(message, "/org/freedesktop/portal/desktop") &&
         dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &name_space, DBUS_TYPE_STRING,
                               &key, DBUS_TYPE_INVALID) &&
         std::strcmp(name_space, "org.gnome.desktop.interface") == 0 &&
         std::strcmp(key, "enable-animations") == 0;
}

// The value of `type` at `value`, inside `levels` variants.
void append_wrapped(DBusMessageIter* into, int levels, int type, const void* value) {
  if (levels == 0) {
    dbus_message_iter_append_basic(into, type, value);
    return;
  }
  const char basic[] = {static_cast<char>(type), '\0'};
  DBusMessageIter variant;
  dbus_message_iter_open_container(into, DBUS_TYPE_VARIANT,
                                   levels > 1 ? DBUS_TYPE_VARIANT_AS_STRING : basic, &variant);
  append_wrapped(&variant, levels - 1, type, value);
  dbus_message_iter_close_container(into, &variant);
}

DBusMessage* answer_to(DBusMessage* question, const std::string& answer) {
  if (answer == "not-found") {
    return dbus_message_new_error(question, "org.freedesktop.portal.Error.NotFound",
                                  "Requested setting not found");
  }
  DBusMessage* reply = dbus_message_new_method_return(question);
  DBusMessageIter args;
  dbus_message_iter_init_append(reply, &args);
  if (answer == "text") {
    const char* text = "no";
    append_wrapped(&args, 2, DBUS_TYPE_STRING, &text);
  } else {
    const dbus_bool_t value = answer == "true" || answer == "late";
    append_wrapped(&args, answer == "single-false" ? 1 : 2, DBUS_TYPE_BOOLEAN, &value);
  }
  return reply;
}

void reply(DBusConnection* bus, DBusMessage* message, const std::string& answer) {
  if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
  DBusMessage* reply = nullptr;
  if (is_the_question(message)) {
    if (answer == "late") sleep(kLateSeconds);
    reply = answer_to(message, answer);
  } else {
    reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "no such method here");
  }
  dbus_connection_send(bus, reply, nullptr);
  dbus_connection_flush(bus);
  dbus_message_unref(reply);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fake-portal true|false|single-false|text|not-found|late\n");
    return 2;
  }
  const std::string answer = argv[1];
  DBusError error;
  dbus_error_init(&error);
  // The bus's own connection ends this program when the bus goes away.
  DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &error);
  if (bus == nullptr ||
      dbus_bus_request_name(bus, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                            &error) != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    std::fprintf(stderr, "fake-portal: %s\n", error.message != nullptr ? error.message : "");
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  while (dbus_connection_read_write(bus, -1)) {
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
      reply(bus, message, answer);
      dbus_message_unref(message);
    }
  }
  return 0;
}
