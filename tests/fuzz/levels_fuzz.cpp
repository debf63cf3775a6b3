// The levels' data files and the menu's settings are read and checked at start: whatever
// one of them holds, the reader returns, and gives either a whole catalogue whose levels
// are sound or nothing with a one-line reason. The first byte picks the file to replace
// in a private copy of the asset tree; the rest is its new content.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Game_world/scripts/catalogue.h"

namespace fs = std::filesystem;

namespace {

struct Tree {
  fs::path root;
  std::vector<fs::path> files;  // every data file the catalogue reads
  std::vector<std::string> originals;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's data copied, everything else (the images) linked, once per process.
const Tree& tree() {
  static const Tree made = [] {
    Tree out;
    const fs::path assets = MEMORY_RUN_ASSET_DIR;
    out.root = fs::temp_directory_path() / ("memory-run-fuzz-levels-" + std::to_string(getpid()));
    fs::remove_all(out.root);
    fs::create_directories(out.root);
    for (const auto& entry : fs::directory_iterator(assets)) {
      if (entry.path().filename() == "Game_world") {
        fs::copy(entry.path(), out.root / "Game_world", fs::copy_options::recursive);
      } else {
        fs::create_symlink(entry.path(), out.root / entry.path().filename());
      }
    }
    for (const auto& entry : fs::recursive_directory_iterator(out.root / "Game_world")) {
      if (entry.path().extension() == ".json") out.files.push_back(entry.path());
    }
    std::sort(out.files.begin(), out.files.end());
    for (const fs::path& file : out.files) out.originals.push_back(read_file(file));
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(
          fs::temp_directory_path() / ("memory-run-fuzz-levels-" + std::to_string(getpid())),
          ignored);
    });
    return out;
  }();
  return made;
}

void write_file(const fs::path& path, const char* bytes, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Tree& files = tree();
  if (size == 0 || files.files.empty()) return 0;
  const std::size_t pick = data[0] % files.files.size();
  write_file(files.files[pick], reinterpret_cast<const char*>(data + 1), size - 1);
  std::string error;
  const auto catalogue = game::load_catalogue(files.root, error);
  const std::string& original = files.originals[pick];
  write_file(files.files[pick], original.data(), original.size());
  if (!catalogue) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (catalogue->levels.size() != 16) std::abort();
  for (const game::LevelEntry& level : catalogue->levels) {
    const game::LevelConfig& config = level.config;
    if (config.countdown_time <= 0 || config.countdown_time > 3600) std::abort();
    if (config.Textures.size() != 12) std::abort();
  }
  return 0;
}
