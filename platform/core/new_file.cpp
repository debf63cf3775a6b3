#include "platform/core/new_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

constexpr std::string_view kAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kSuffixLength = 12;
// Another name is drawn only when one is taken; this many taken in a row is no accident.
constexpr int kMaxDraws = 100;

bool fill_random(unsigned char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::getrandom(bytes + done, count - done, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

std::string random_suffix() {
  std::array<unsigned char, kSuffixLength> bytes{};
  if (!fill_random(bytes.data(), bytes.size())) {
    // Without the kernel's source the names are only unlikely to meet, not unguessable;
    // the exclusive create below still refuses whatever stands at a name.
    static std::atomic<std::uint64_t> count{0};
    std::uint64_t mix = (static_cast<std::uint64_t>(::getpid()) << 32) ^ ++count ^
                        reinterpret_cast<std::uintptr_t>(&bytes);
    for (unsigned char& byte : bytes) {
      mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
      byte = static_cast<unsigned char>(mix >> 56);
    }
  }
  std::string suffix;
  for (const unsigned char byte : bytes) suffix += kAlphabet[byte % kAlphabet.size()];
  return suffix;
}

bool is_new_file_name(std::string_view name, std::string_view stem) {
  if (name.size() != stem.size() + kSuffixLength + 2 || name.front() != '.') return false;
  const std::string_view suffix = name.substr(name.size() - kSuffixLength);
  return name.substr(1, stem.size()) == stem && name[stem.size() + 1] == '.' &&
         suffix.find_first_not_of(kAlphabet) == std::string_view::npos;
}

std::optional<NewFile> create_new_file(const std::filesystem::path& folder, std::string_view stem,
                                       mode_t mode, int& error,
                                       const std::function<std::string()>& next_suffix) {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    std::string name = ".";
    name.append(stem).append(".").append(next_suffix());
    std::filesystem::path path = folder / name;
    // O_EXCL refuses any entry at the name, a link or a FIFO included, without opening it.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0) return NewFile{fd, std::move(path)};
    if (errno == EINTR) continue;
    error = errno;
    if (error != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform
