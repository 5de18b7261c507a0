/*
 * Maps image names to shared textures, reading just enough of each file to learn its pixel size. A
 * texture enters the map only once its PNG header has been read, so failed loads are tried again.
 */
#include "engine/texture_cache.h"

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {
// The caller makes sure four bytes follow `at`. Going through unsigned char keeps bytes from 0x80
// up from turning negative; 00 00 01 00 gives 256.
uint32_t be32(std::string_view s, size_t at) {
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}
}  // namespace

bool read_png_size(std::string_view h, int& width, int& height) {
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // The 24 bytes are the signature (8), chunk length (4), "IHDR" (4), width (4) and height (4).
  // The length test comes first because the reads after it rely on it.
  if (h.size() < 24 || h.substr(0, 8) != kSignature || h.substr(12, 4) != "IHDR") return false;
  uint32_t w = be32(h, 16), hh = be32(h, 20);
  // PNG limits sizes to 2^31 - 1; anything past that is a damaged header.
  if (w == 0 || hh == 0 || w > 0x7FFFFFFFu || hh > 0x7FFFFFFFu) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

TexturePtr TextureCache::add_image(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  auto tex = std::make_shared<Texture>();
  tex->name = std::string(name);
  const FileUtils& files = FileUtils::instance();
  std::string path = files.full_path_for(name);
  if (path.empty()) {
    log::print("texture: missing image \"" + tex->name + "\"");
    return tex;
  }
  if (!read_png_size(files.get_bytes_from_file(path, 24), tex->width, tex->height)) {
    log::print("texture: not a PNG image \"" + tex->name + "\"");
    tex->width = tex->height = 0;
    return tex;
  }
  tex->path = std::move(path);
  // The key is the name as asked for, not the path, so two names for one file give two textures.
  textures_.emplace(tex->name, tex);
  return tex;
}

TexturePtr TextureCache::get(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::remove_texture(std::string_view name) {
  // Holders keep the removed texture; the next add_image reads the file again and makes a new one.
  if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
}

void TextureCache::remove_all() { textures_.clear(); }

}  // namespace engine
