#pragma once
// The renderer's PNG writer. A picture is for looking at, not for shipping: it is compressed at
// zlib's fastest level, with the "up" filter on every row.
#include <string>

namespace engine::render {

// Writes premultiplied ARGB32 pixels (native-endian 32-bit words, rows `stride` bytes apart) as an
// 8-bit PNG: RGB when every pixel is opaque, else RGBA, each colour taken back from its
// premultiplied form as Cairo does. Throws RuntimeError when the file cannot be written.
void write_png_argb32(const std::string& path, const unsigned char* pixels, int width, int height, int stride);

}  // namespace engine::render
