#include "sim/text.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "engine/error.h"
#include "engine/json.h"

namespace sim::text {
namespace {

// Length of the UTF-8 character that starts with `lead`; 1 for a byte that cannot start one.
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// Runs iconv over the whole input; `on_bad` decides what replaces an unconvertible sequence and
// how many input bytes it covers.
// An iconv descriptor opened once for each thread and direction (opening one costs more than a
// short conversion) and put back to its first state before each use.
class Converter {
 public:
  Converter(const char* to, const char* from) : to_(to), from_(from), cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  iconv_t get() {
    if (!valid()) throw engine::RuntimeError(std::string("iconv cannot convert ") + from_ + " to " + to_);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  const char* to_;
  const char* from_;
  iconv_t cd_;
};

template <class OnBad>
std::string convert(Converter& converter, std::string_view in, OnBad on_bad) {
  iconv_t cd = converter.get();
  std::string out;
  char buffer[256];
  char* src = const_cast<char*>(in.data());
  std::size_t left = in.size();
  while (left > 0) {
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    std::size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, dst);
    if (r != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ (not convertible) or EINVAL (cut short at the end): replace and skip.
    auto [replacement, skip] = on_bad(static_cast<unsigned char>(*src));
    out += replacement;
    skip = std::min(skip, left);
    src += skip;
    left -= skip;
  }
  return out;
}

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) {
  thread_local Converter converter("UTF-8", "GBK");
  return convert(converter, gbk,
                 [](unsigned char) { return std::pair<const char*, std::size_t>("\xEF\xBF\xBD", 1); });
}

std::string utf8_to_gbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  return convert(converter, utf8, [](unsigned char lead) {
    return std::pair<const char*, std::size_t>("?", utf8_length(lead));
  });
}

bool is_utf8(std::string_view bytes) {
  try {
    (void)engine::Json(std::string(bytes)).dump();
    return true;
  } catch (const engine::Json::exception&) {
    return false;
  }
}

std::string to_hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    auto u = static_cast<unsigned char>(c);
    out += digits[u >> 4];
    out += digits[u & 0x0F];
  }
  return out;
}

std::string md5_hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw engine::RuntimeError("md5 failed");
  }
  return to_hex(std::string_view(reinterpret_cast<const char*>(digest), size));
}

std::string file_md5_hex(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return md5_hex(bytes);
}

namespace {

// Writes compact JSON, nested at most engine::json::max_depth levels, recursing no deeper: a list or
// object deeper is written "[…]" or "{…}". The JSON pointer of the value being written is kept
// in one buffer, and only while a caller asks which texts go out in GBK.
class JsonWriter {
 public:
  JsonWriter(const std::function<bool(const std::string&)>& in_gbk, std::string& out)
      : in_gbk_(in_gbk ? &in_gbk : nullptr), out_(out) {}

  void write(const engine::Json& v, int depth) {
    if (!v.is_object() && !v.is_array()) {
      if (in_gbk_ && v.is_string() && (*in_gbk_)(at_)) {
        out_ += json_quote_bytes(utf8_to_gbk(v.get_ref<const std::string&>()));
      } else {
        out_ += dump(v);
      }
      return;
    }
    const bool object = v.is_object();
    if (depth > engine::json::max_depth) {
      out_ += object ? "{…}" : "[…]";
      return;
    }
    out_ += object ? '{' : '[';
    std::size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
      if (i > 0) out_ += ',';
      const std::size_t mark = at_.size();
      if (object) {
        out_ += dump(engine::Json(it.key()));
        out_ += ':';
        if (in_gbk_) append_token(it.key());
      } else if (in_gbk_) {
        at_ += '/';
        at_ += std::to_string(i);
      }
      write(*it, depth + 1);
      at_.resize(mark);
    }
    out_ += object ? '}' : ']';
  }

 private:
  static std::string dump(const engine::Json& scalar) {
    return scalar.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
  }
  // A key as a JSON pointer token: "~" and "/" escaped.
  void append_token(const std::string& key) {
    at_ += '/';
    for (char c : key) {
      if (c == '~') at_ += "~0";
      else if (c == '/') at_ += "~1";
      else at_ += c;
    }
  }

  const std::function<bool(const std::string&)>* in_gbk_;
  std::string& out_;
  std::string at_;
};

}  // namespace

std::string json_text_with_gbk(const engine::Json& value, const std::function<bool(const std::string&)>& in_gbk) {
  std::string out;
  JsonWriter(in_gbk, out).write(value, 1);
  return out;
}

std::string json_quote_bytes(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char* digits = "0123456789abcdef";
      out += "\\u00";
      out += digits[u >> 4];
      out += digits[u & 0x0F];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace sim::text
