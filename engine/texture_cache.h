#pragma once
// Texture cache: an image name maps to one texture that knows its pixel size. Only the size is
// read (from the PNG header); pixels are the renderer's business.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Texture {
  std::string name;  // the name it was asked for
  std::string path;  // full path; empty for a missing image
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};
using TexturePtr = std::shared_ptr<const Texture>;

// Pixel size of a PNG from its header bytes; false when the bytes are no PNG header.
bool read_png_size(std::string_view header, int& width, int& height);

class TextureCache {
 public:
  static TextureCache& instance();

  // The texture of an image; loaded on first use. A missing or unreadable image gives a 0x0
  // texture (never null) and one debug line; it is not kept, so a later call tries again.
  TexturePtr add_image(std::string_view name);
  // The cached texture, or null.
  TexturePtr get(std::string_view name) const;
  void remove_texture(std::string_view name);
  void remove_all();
  size_t size() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace engine
