#pragma once
// Writes each output through a temporary sibling that is renamed into place, so a run that is
// interrupted never leaves a truncated file that a later build would take as finished.
// Failures return false with a one-line reason in `error`.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace make_assets {

/// Creates the parent folders, calls `write(temporary_path, error)`, then renames.
bool replace_file(const std::filesystem::path& path,
                  const std::function<bool(const std::filesystem::path&, std::string&)>& write,
                  std::string& error);

bool write_bytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 std::string& error);

}  // namespace make_assets
