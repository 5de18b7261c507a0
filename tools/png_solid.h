#pragma once
// Writes a PNG of one flat colour with a darker frame, for placeholder pictures whose size is the
// design data (the engine reads only the size). Rows are run-length coded with a fixed-Huffman
// deflate stream, so large flat images stay a few kilobytes without a compression library.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace png_solid {

class BitWriter {
 public:
  void bits(uint32_t value, int count) {  // least significant bit first
    for (int i = 0; i < count; ++i) put((value >> i) & 1);
  }
  void code(uint32_t code, int length) {  // Huffman codes go most significant bit first
    for (int i = length - 1; i >= 0; --i) put((code >> i) & 1);
  }
  std::vector<uint8_t> finish() {
    if (used_) out_.push_back(cur_);
    return out_;
  }

 private:
  void put(uint32_t bit) {
    cur_ |= static_cast<uint8_t>(bit << used_);
    if (++used_ == 8) {
      out_.push_back(cur_);
      cur_ = 0;
      used_ = 0;
    }
  }
  std::vector<uint8_t> out_;
  uint8_t cur_ = 0;
  int used_ = 0;
};

inline void literal(BitWriter& w, int sym) {
  if (sym < 144) w.code(0x30 + sym, 8);
  else if (sym < 256) w.code(0x190 + sym - 144, 9);
  else if (sym < 280) w.code(sym - 256, 7);
  else w.code(0xC0 + sym - 280, 8);
}

// A repeat of the previous byte, 3 to 258 long (distance 1).
inline void repeat(BitWriter& w, int len) {
  static constexpr std::array<int, 29> base = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  int i = 28;
  while (base[i] > len) --i;
  literal(w, 257 + i);
  w.bits(len - base[i], extra[i]);
  w.code(0, 5);  // distance code 0: distance 1
}

inline std::vector<uint8_t> zlib_rle(const std::vector<uint8_t>& data) {
  BitWriter w;
  w.bits(1, 1);  // final block
  w.bits(1, 2);  // fixed Huffman codes
  for (size_t i = 0; i < data.size();) {
    literal(w, data[i]);
    size_t run = 0;
    while (i + 1 + run < data.size() && data[i + 1 + run] == data[i] && run < 258) ++run;
    if (run >= 3) {
      repeat(w, static_cast<int>(run));
      i += 1 + run;
    } else {
      ++i;
    }
  }
  literal(w, 256);
  std::vector<uint8_t> out = {0x78, 0x01};
  for (uint8_t b : w.finish()) out.push_back(b);
  uint32_t a = 1, b = 0;
  for (uint8_t c : data) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  const uint32_t adler = (b << 16) | a;
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(adler >> s));
  return out;
}

inline uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

inline void chunk(std::string& png, const char* type, const std::vector<uint8_t>& data) {
  auto be32 = [&](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<char>(v >> s));
  };
  be32(static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.append(reinterpret_cast<const char*>(body.data()), body.size());
  be32(crc32(body.data(), body.size()));
}

struct Rgb {
  uint8_t r, g, b;
};

// The keyword of the text chunk in which a generated picture records the words drawn on it: for a
// picture of its own a JSON array of texts, for an atlas's sheet a JSON object of frame name to
// such an array. The resource checks read it to tell what a picture carries.
inline constexpr const char* kWordsKeyword = "words";

// The PNG with a UTF-8 text chunk (iTXt, uncompressed) put before its end.
inline std::string with_text(const std::string& png, const std::string& keyword, const std::string& text) {
  if (png.size() < 12 || png.compare(png.size() - 8, 4, "IEND") != 0) return png;
  std::vector<uint8_t> data(keyword.begin(), keyword.end());
  data.insert(data.end(), {0, 0, 0, 0, 0});  // end of keyword, no compression, no language, no translation
  data.insert(data.end(), text.begin(), text.end());
  std::string tail = png.substr(png.size() - 12);  // the IEND chunk
  std::string out = png.substr(0, png.size() - 12);
  chunk(out, "iTXt", data);
  return out + tail;
}

// The PNG bytes of a w by h picture filled with `fill` inside a two-pixel frame of `edge`; both
// take the opacity `alpha` (255 opaque).
inline std::string make(int w, int h, Rgb fill, Rgb edge, uint8_t alpha = 255) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(h) * (w + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      raw.push_back(border ? 1 : 0);
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  std::vector<uint8_t> ihdr;
  for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) {
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<uint8_t>(v >> s));
  }
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit palette
  chunk(png, "IHDR", ihdr);
  chunk(png, "PLTE", {fill.r, fill.g, fill.b, edge.r, edge.g, edge.b});
  if (alpha != 255) chunk(png, "tRNS", {alpha, alpha});
  chunk(png, "IDAT", zlib_rle(raw));
  chunk(png, "IEND", {});
  return with_text(png, kWordsKeyword, "[]");  // a flat picture carries no words
}

// Width and height from a PNG's header; 0 by 0 for anything else.
inline std::pair<int, int> size_of(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return static_cast<int>(v);
  };
  return {be32(16), be32(20)};
}

}  // namespace png_solid
