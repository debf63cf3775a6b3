/*
 * Fills a temporary file through a caller's callback and renames it over the target only after
 * that succeeds. The byte writer is one such callback, and errors come back as text in a shared
 * string.
 */
#include "output_file.h"

#include <fstream>
#include <system_error>

namespace make_assets {

bool replace_file(const std::filesystem::path& path,
                  const std::function<bool(const std::filesystem::path&, std::string&)>& write,
                  std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::filesystem::path temporary = path;
  temporary += ".part";
  if (!write(temporary, error)) {
    // The callback has already set the reason; this only clears away a partial file.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // Build the message before the cleanup below, which reuses ec and would overwrite the cause.
    error = "cannot write " + path.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

bool write_bytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 std::string& error) {
  return replace_file(
      path,
      [&](const std::filesystem::path& temporary, std::string& why) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so a late write failure shows in the stream state tested
        // next.
        out.close();
        if (!out) why = "cannot write " + path.string();
        return static_cast<bool>(out);
      },
      error);
}

}  // namespace make_assets
