/*
 * Turns rows of premultiplied pixels into a PNG file in two passes. The first looks for a pixel
 * that is not opaque, which settles RGB or RGBA; the second converts, filters and compresses one
 * row at a time. Deflater gathers the compressed bytes and hands them to PngFile as chunks, so the
 * converted picture is never held whole in memory. Signature, IHDR, IDAT and IEND must be written
 * in that order.
 */
#include "engine/render/png_write.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/error.h"

namespace engine::render {
namespace {

// Serves the error path, where the result of fclose is dropped because an exception is already on
// its way.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

class PngFile {
 public:
  explicit PngFile(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) fail(std::strerror(errno));
  }

  // One chunk: length, type, data and the CRC of type and data.
  void chunk(const char (&type)[5], const unsigned char* data, size_t size) {
    std::array<unsigned char, 8> head{};
    put32(head.data(), static_cast<uint32_t>(size));
    std::memcpy(head.data() + 4, type, 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    // Given a null pointer, crc32 returns its start value and would lose the sum over the type, so
    // the empty IEND chunk skips this call.
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    std::array<unsigned char, 4> tail{};
    put32(tail.data(), static_cast<uint32_t>(crc));
    write(head.data(), head.size());
    write(data, size);
    write(tail.data(), tail.size());
  }

  void write(const unsigned char* data, size_t size) {
    if (size > 0 && std::fwrite(data, 1, size, file_.get()) != size) fail(std::strerror(errno));
  }

  void close() {
    // Released first, so that the destructor does not close the file again when fail() throws.
    // Buffered bytes may reach the disk only in fclose, so its result counts as a write error.
    std::FILE* f = file_.release();
    if (std::fclose(f) != 0) fail(std::strerror(errno));
  }

  [[noreturn]] void fail(const char* why) const {
    throw RuntimeError("render: cannot write " + path_ + ": " + why);
  }

  // Most significant byte first, whatever the machine's order: 300 becomes 0, 0, 1, 44.
  static void put32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
  }

 private:
  std::string path_;
  std::unique_ptr<std::FILE, FileCloser> file_;
};

// The deflate stream of the image data, written out in IDAT chunks as it fills.
class Deflater {
 public:
  explicit Deflater(PngFile& file) : file_(file), out_(256 * 1024) {
    if (deflateInit(&z_, Z_BEST_SPEED) != Z_OK) file_.fail("zlib would not start");
  }
  // Frees zlib's state but does not end the stream; the caller must have called finish() for that.
  ~Deflater() { deflateEnd(&z_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void add(const unsigned char* data, size_t size) { run(data, size, Z_NO_FLUSH); }
  void finish() { run(nullptr, 0, Z_FINISH); }

 private:
  void run(const unsigned char* data, size_t size, int flush) {
    z_.next_in = const_cast<Bytef*>(data);
    z_.avail_in = static_cast<uInt>(size);
    for (;;) {
      z_.next_out = out_.data() + used_;
      z_.avail_out = static_cast<uInt>(out_.size() - used_);
      const int rc = deflate(&z_, flush);
      // Z_BUF_ERROR is let through: it only says that this call could make no progress.
      if (rc == Z_STREAM_ERROR) file_.fail("zlib failed");
      used_ = out_.size() - z_.avail_out;
      // Bytes stay in out_ from one add() to the next, so each chunk holds 262144 bytes except the
      // last, which may be shorter.
      if (used_ == out_.size() || (rc == Z_STREAM_END && used_ > 0)) {
        file_.chunk("IDAT", out_.data(), used_);
        used_ = 0;
      }
      // A full buffer may mean that zlib still holds output, so add() goes round again until room
      // is left over. Finishing goes on until zlib reports the end of the stream.
      if (flush == Z_FINISH ? rc == Z_STREAM_END : z_.avail_in == 0 && z_.avail_out > 0) return;
    }
  }

  PngFile& file_;
  z_stream z_{};
  std::vector<unsigned char> out_;
  size_t used_ = 0;
};

// Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha must not be 0;
// a channel above its alpha is capped at 255.
uint8_t unpremultiplied(uint32_t channel, uint32_t alpha) {
  return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// out[i] = row[i] - above[i] (mod 256), eight bytes at a time.
void up_filter(const unsigned char* row, const unsigned char* above, unsigned char* out, size_t n) {
  // The top bit of each byte is set in a and cleared in b, so no byte has to borrow; the xor then
  // corrects that bit. For 5 - 7: 0x85 - 0x07 = 0x7e, and the xor makes it 0xfe, which is -2 mod
  // 256.
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t a, b;
    std::memcpy(&a, row + i, 8);
    std::memcpy(&b, above + i, 8);
    // Each byte's difference without borrows crossing into the next byte.
    const uint64_t d = ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
    std::memcpy(out + i, &d, 8);
  }
  for (; i < n; ++i) out[i] = static_cast<unsigned char>(row[i] - above[i]);
}

}  // namespace

void write_png_argb32(const std::string& path, const unsigned char* pixels, int width, int height, int stride) {
  // Checked before the file is opened, so an empty picture leaves an existing file untouched.
  if (width <= 0 || height <= 0) throw RuntimeError("render: cannot write " + path + ": empty picture");
  const auto w = static_cast<size_t>(width);
  std::vector<uint32_t> words(w);
  // Copies only the pixels of a row; padding up to the stride is left out.
  auto load_row = [&](int y) { std::memcpy(words.data(), pixels + static_cast<size_t>(y) * static_cast<size_t>(stride), 4 * w); };
  bool opaque = true;
  for (int y = 0; y < height && opaque; ++y) {
    load_row(y);
    for (uint32_t p : words) {
      if ((p >> 24) != 0xff) {
        opaque = false;
        break;
      }
    }
  }
  const size_t channels = opaque ? 3 : 4;

  PngFile file(path);
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  file.write(kSignature, sizeof kSignature);
  std::array<unsigned char, 13> header{};
  PngFile::put32(header.data(), static_cast<uint32_t>(width));
  PngFile::put32(header.data() + 4, static_cast<uint32_t>(height));
  header[8] = 8;               // bits per channel
  header[9] = opaque ? 2 : 6;  // RGB or RGBA

  file.chunk("IHDR", header.data(), header.size());

  // Each row: its filter byte (2, "up": the difference from the row above), then its bytes.
  const size_t row_bytes = channels * w;
  // The first row has none above it and is filtered against zeros, so it is stored unchanged.
  std::vector<unsigned char> above(row_bytes, 0), row(row_bytes), filtered(row_bytes + 1);
  filtered[0] = 2;
  {
    Deflater deflater(file);
    for (int y = 0; y < height; ++y) {
      load_row(y);
      unsigned char* out = row.data();
      if (opaque) {
        for (uint32_t p : words) {
          out[0] = static_cast<uint8_t>(p >> 16);
          out[1] = static_cast<uint8_t>(p >> 8);
          out[2] = static_cast<uint8_t>(p);
          out += 3;
        }
      } else {
        for (uint32_t p : words) {
          const uint32_t a = p >> 24;
          // Opaque pixels need no division, and alpha 0 would divide by zero; such pixels are
          // written as black.
          if (a == 0xff || a == 0) {
            out[0] = static_cast<uint8_t>(a ? p >> 16 : 0);
            out[1] = static_cast<uint8_t>(a ? p >> 8 : 0);
            out[2] = static_cast<uint8_t>(a ? p : 0);
          } else {
            out[0] = unpremultiplied((p >> 16) & 0xff, a);
            out[1] = unpremultiplied((p >> 8) & 0xff, a);
            out[2] = unpremultiplied(p & 0xff, a);
          }
          out[3] = static_cast<uint8_t>(a);
          out += 4;
        }
      }
      up_filter(row.data(), above.data(), filtered.data() + 1, row_bytes);
      deflater.add(filtered.data(), filtered.size());
      // This row becomes the one above for the next turn without a copy; the other buffer is then
      // overwritten in full.
      row.swap(above);
    }
    // Writes out what is still buffered, so it must come before IEND.
    deflater.finish();
  }
  file.chunk("IEND", nullptr, 0);
  file.close();
}

}  // namespace engine::render
