#pragma once
// Decoded images as textures of one renderer, keyed by the game's relative path. A path
// that fails is told once on stderr and remembered, so a missing file costs one line and
// no further disk reads. A tinted image is its own texture, its colours multiplied once at
// load, so drawing it costs no more than drawing the plain one; so is one with its corners
// cut round, a share of its width at whichever size it is decoded.
//
// A picture is decoded when first drawn, at the size it is drawn (never larger than its
// file, and its file's own size unless that is more than four times too large), and made
// again when drawn well larger, or, after the window changed size, well smaller. Drawn
// larger than its file, in a grown window, it comes from the smallest of the larger copies
// beside it ("back@2x.png", "back@3x.png") that holds the drawn size, so it is drawn crisp,
// never enlarged; a picture without copies is enlarged as before. A copy that fails is told
// once and passed over from then on: its picture comes from the files that work. All the textures
// together stay under kMaxHeldBytes: the least recently drawn go first, and a picture that cannot
// fit even then is refused.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backends/sdl/pictures/image_decode.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/core/geometry.h"

namespace platform::sdl {

/// Rows [from, to) of a held picture in which every pixel is opaque: all of a picture
/// without alpha, the band between a card's rounded corners.
struct OpaqueRows {
  int from = 0;
  int to = 0;
};

/// A decoded picture: a texture, or, where drawn into a software target at exactly its
/// size, packed pixels (three bytes each, PixelLayout::Packed) that are copied straight in.
/// SDL's software renderer takes no three-byte texture: it would keep a four-byte copy
/// beside the three, where the backdrop alone is 3.5 MiB at 1280x720.
struct Picture {
  TexturePtr texture;
  SurfacePtr packed;
  int width = 0;
  int height = 0;
  bool opaque = false;  // no alpha at all
  OpaqueRows opaque_rows;
};

class ImageCache {
 public:
  static constexpr std::size_t kMaxHeldBytes = std::size_t{64} << 20;

  explicit ImageCache(std::filesystem::path asset_root) : asset_root_(std::move(asset_root)) {}

  /// Reads the file's header now, so a missing or damaged picture is told at once; the
  /// pixels wait for the first draw. False when it cannot be a picture we decode.
  bool preload(const std::string& path);
  /// The picture for `path`, its colours multiplied by `tint` (white: the plain picture),
  /// to be drawn over `drawn` pixels (zero: its own size), its corners cut round by
  /// `corner_share` of its width (zero: square); nullptr when it failed. With `packable`,
  /// an opaque square picture drawn at exactly the size it is kept may come packed.
  const Picture* get(SDL_Renderer* renderer, const std::string& path, Color tint,
                     DrawnSize drawn = {}, double corner_share = 0, bool packable = false);
  /// The window changed size: a picture then drawn well smaller than it is held, in both
  /// directions, is made again for its new size at that draw. Only then: a card that
  /// shrinks as it goes keeps its picture.
  void view_resized() { ++resizes_; }
  /// Takes `path` as failed and told elsewhere: it draws as missing, without a word here.
  void mark_told(const std::string& path) { failed_.insert(path); }
  /// Forgets every texture (the renderer is going away or lost them, or the screen that
  /// drew them is gone) but not the failures, which stay told.
  void drop_textures();
  std::size_t held_bytes() const { return held_bytes_; }

 private:
  struct Entry {
    Picture picture;
    bool whole = false;  // at its largest file's size: there is no more detail to decode
    std::uint64_t drawn_at = 0;
    std::size_t bytes = 0;
    std::uint64_t resizes_seen = 0;  // the view_resized() calls before its last draw
  };

  /// Decodes `path` for `drawn` into `entry`; false, and one line, when it cannot.
  bool load(SDL_Renderer* renderer, const std::string& path, const std::string& key, Color tint,
            DrawnSize drawn, double corner_share, bool packable, Entry& entry);
  /// Decodes one file's `bytes` into a new picture in `entry`; false with `error` set.
  bool decode_into(SDL_Renderer* renderer, const std::vector<unsigned char>& bytes,
                   const std::string& key, Color tint, DrawnSize drawn, double corner_share,
                   bool packable, Entry& entry, std::string& error);
  PixelRows hold(SDL_Renderer* renderer, const std::string& key, const ImageShape& shape,
                 PixelLayout layout, bool rounded, Entry& entry, std::string& error);
  /// A file of a picture: the picture's own, or a larger copy of it.
  struct Source {
    std::string path;
    ImageShape shape;
  };
  /// The picture's own file, `own`, then the copies of it found, smallest first; read once.
  std::vector<Source>& sources_of(const std::string& path, const ImageShape& own);
  /// Frees the least recently drawn textures but `keep` until `bytes` more fit.
  bool make_room(std::size_t bytes, const std::string& keep);
  /// Takes the picture at `path` as failed, and tells it.
  void fail(const std::string& path, const std::string& why);

  std::filesystem::path asset_root_;
  std::map<std::string, Entry, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
  std::map<std::string, std::vector<Source>, std::less<>> sources_;
  std::size_t held_bytes_ = 0;
  std::uint64_t draws_ = 0;
  std::uint64_t resizes_ = 0;
};

}  // namespace platform::sdl
