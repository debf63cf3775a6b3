// make_assets OUTDIR: paints the card faces and back, the backdrops, the HUD's icons and the
// program's icon, and synthesises the sounds, into OUTDIR; the faces, the back, the backdrops
// and the HUD's icons also as larger copies for grown windows (variants.h). Runs at build time;
// everything is computed, nothing is read, and the same inputs give the same files. A file it
// cannot write fails the run, with one line on stderr.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "card_back.h"
#include "card_face.h"
#include "card_sets.h"
#include "icon.h"
#include "image_file.h"
#include "in_parallel.h"
#include "output_file.h"
#include "scenes.h"
#include "tone.h"
#include "ui_icons.h"
#include "variants.h"
#include "wav_writer.h"

namespace make_assets {
namespace {

namespace fs = std::filesystem;

/// Paints and writes some files; says why if one could not be written, else nothing.
using Job = std::function<std::string()>;

std::string write_faces(const fs::path& cards, const CardSet& set, int scale) {
  const PaintScale larger(scale);
  const std::vector<Canvas> faces = paint_faces(set);
  std::string error;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::string name = std::string(set.stem) + "card" + std::to_string(i + 1) + ".JPG";
    const fs::path path = variant_path(cards / set.folder / name, scale);
    if (!save_image(faces[i], ImageFormat::kJpeg, path, error)) break;
  }
  return error;
}

std::string write_image(const fs::path& out, const GeneratedImage& image, int scale) {
  const PaintScale larger(scale);
  std::string error;
  save_image(image.paint(), image.format, variant_path(out / image.path, scale), error);
  return error;
}

// Painting is the slow part and the jobs share nothing, so each runs on its own thread; of
// several failures, the first in job order is the one reported.
bool write_images(const fs::path& out, std::string& error) {
  const fs::path cards = out / "sprites" / "cards";
  std::vector<Job> jobs;
  for (const int scale : kCardScales) {
    for (const CardSet& set : card_sets())
      jobs.emplace_back([&, scale] { return write_faces(cards, set, scale); });
    jobs.emplace_back([&, scale] {
      const PaintScale larger(scale);
      std::string why;
      save_image(paint_card_back(), ImageFormat::kPng, variant_path(cards / "back.png", scale),
                 why);
      return why;
    });
  }
  for (const int scale : kBackdropScales) {
    for (const GeneratedImage& image : scene_backdrops())
      jobs.emplace_back([&, scale] { return write_image(out, image, scale); });
  }
  for (const int scale : kIconScales) {
    for (const GeneratedImage& image : ui_icons())
      jobs.emplace_back([&, scale] { return write_image(out, image, scale); });
  }
  for (std::string& why :
       in_parallel(std::span<const Job>(jobs), [](const Job& j) { return j(); })) {
    if (!why.empty()) {
      error = std::move(why);
      return false;
    }
  }
  return true;
}

bool write_sound(const fs::path& path, const std::vector<float>& samples, std::string& error) {
  return write_bytes(path, encode_wav(samples, kSampleRate_hz), error);
}

bool write_all(const fs::path& out, std::string& error) {
  const fs::path sounds = out / "sounds";
  return write_images(out, error) && write_sound(sounds / "flip.wav", make_flip_sound(), error) &&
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
