// make_assets OUTDIR: paints the card faces and back and the program's icon, and synthesises
// the sounds, into OUTDIR.
// Runs at build time; everything is computed, nothing is read, and the same inputs give the
// same files. Stops at the first file it cannot write, with one line on stderr.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "card_back.h"
#include "card_face.h"
#include "card_sets.h"
#include "icon.h"
#include "image_file.h"
#include "in_parallel.h"
#include "output_file.h"
#include "tone.h"
#include "wav_writer.h"

namespace make_assets {
namespace {

namespace fs = std::filesystem;

// Painting is the slow part, so each set is painted on its own thread; files are written
// afterwards, in order, so the first failure stops the run as before.
bool write_faces(const fs::path& cards, std::string& error) {
  const std::vector<std::vector<Canvas>> faces = in_parallel(card_sets(), paint_faces);
  for (std::size_t s = 0; s < faces.size(); ++s) {
    const CardSet& set = card_sets()[s];
    for (std::size_t i = 0; i < faces[s].size(); ++i) {
      const std::string name = std::string(set.stem) + "card" + std::to_string(i + 1) + ".JPG";
      if (!save_image(faces[s][i], ImageFormat::kJpeg, cards / set.folder / name, error)) {
        return false;
      }
    }
  }
  return true;
}

bool write_sound(const fs::path& path, const std::vector<float>& samples, std::string& error) {
  return write_bytes(path, encode_wav(samples, kSampleRate_hz), error);
}

bool write_all(const fs::path& out, std::string& error) {
  const fs::path cards = out / "sprites" / "cards";
  const fs::path sounds = out / "sounds";
  return write_faces(cards, error) &&
         save_image(paint_card_back(), ImageFormat::kPng, cards / "back.png", error) &&
         write_sound(sounds / "flip.wav", make_flip_sound(), error) &&
         write_sound(sounds / "find.wav", make_find_sound(), error) &&
         write_sound(sounds / "miss.wav", make_miss_sound(), error) &&
         write_icons(out / "icons", error);
}

}  // namespace
}  // namespace make_assets

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets OUTDIR\n");
    return 2;
  }
  constexpr int kFormats = IMG_INIT_JPG | IMG_INIT_PNG;
  if ((IMG_Init(kFormats) & kFormats) != kFormats) {
    std::fprintf(stderr, "make_assets: JPEG/PNG support unavailable: %s\n", IMG_GetError());
    return 1;
  }
  std::string error;
  const bool ok = make_assets::write_all(argv[1], error);
  IMG_Quit();
  if (!ok) {
    std::fprintf(stderr, "make_assets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
