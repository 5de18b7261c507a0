#pragma once
// A JSON text read event by event, for resource files that are read into records of their own
// where the building of a JSON value would be the larger part of the work (the layout files). It
// accepts exactly what json::parse accepts (RFC 8259, UTF-8 checked, a leading byte-order mark
// skipped, no comments, nothing after the value, numbers that fit a double), nested at most
// json::max_depth deep (a deeper text is refused at the container one level too deep, before any
// event of it), and hands the handler
// the events of nlohmann's SAX interface: null(), boolean(b), number_integer(i), number_unsigned(u),
// number_float(d, text), string(s), key(s), start_object(n), end_object(), start_array(n),
// end_array(). A handler that answers false stops the reading. It is several times faster than
// the library's own lexer, which keeps every token's text for its error messages.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace engine::json {

namespace scan_detail {

inline bool is_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c);
// Appends the code point as UTF-8.
void append_utf8(std::string& out, uint32_t cp);
// The length of the well-formed UTF-8 sequence at p (whose first byte is 0x80 or above), 0 when it
// is none.
size_t utf8_length(const unsigned char* p, const unsigned char* end);
// strtod of the number's text, which `buffer` holds for its terminating zero.
double to_double(std::string_view text, std::string& buffer);

}  // namespace scan_detail

// How a string's bytes from 0x80 up are read: checked as UTF-8, or taken as they are (host texts
// that carry GBK inside their strings).
enum class HighBytes { utf8, raw };

template <class Handler>
class Scanner {
 public:
  Scanner(std::string_view text, Handler& handler, HighBytes high = HighBytes::utf8)
      : p_(text.data()), end_(text.data() + text.size()), handler_(handler), high_(high) {}

  // False when the text is not JSON, nests too deep or the handler stopped.
  bool run() {
    if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF) {
      if (static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF) return false;
      p_ += 3;
    } else if (p_ != end_ && static_cast<unsigned char>(p_[0]) == 0xEF) {
      return false;
    }
    // Containers open, innermost last: true for an object.
    std::vector<bool> open;
    for (;;) {
      skip_space();
      const step got = value(open);
      if (got == step::failed) return false;
      if (got == step::opened) continue;
      // Up the containers this value closes.
      for (;;) {
        skip_space();
        if (open.empty()) return p_ == end_;
        if (p_ == end_) return false;
        const bool object = open.back();
        if (*p_ == ',') {
          ++p_;
          if (object && !member_key()) return false;
          break;
        }
        if (*p_ != (object ? '}' : ']')) return false;
        ++p_;
        open.pop_back();
        if (!(object ? handler_.end_object() : handler_.end_array())) return false;
      }
    }
  }

  // Whether run() stopped at a container nested deeper than max_depth.
  bool too_deep() const { return too_deep_; }

 private:
  void skip_space() {
    while (p_ != end_ && scan_detail::is_space(*p_)) ++p_;
  }

  // "key" and the colon after it.
  bool member_key() {
    skip_space();
    if (p_ == end_ || *p_ != '"' || !string()) return false;
    if (!handler_.key(text_)) return false;
    skip_space();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    return true;
  }

  enum class step { failed, done, opened };

  // One value: a scalar or an empty container is done; another container is opened (an
  // object's first key read), its first value still to come.
  step value(std::vector<bool>& open) {
    auto done = [](bool ok) { return ok ? step::done : step::failed; };
    if (p_ == end_) return step::failed;
    if ((*p_ == '{' || *p_ == '[') && open.size() >= static_cast<size_t>(max_depth)) {
      too_deep_ = true;
      return step::failed;
    }
    switch (*p_) {
      case '{':
        ++p_;
        if (!handler_.start_object(static_cast<std::size_t>(-1))) return step::failed;
        skip_space();
        if (p_ != end_ && *p_ == '}') {
          ++p_;
          return done(handler_.end_object());
        }
        open.push_back(true);
        return member_key() ? step::opened : step::failed;
      case '[':
        ++p_;
        if (!handler_.start_array(static_cast<std::size_t>(-1))) return step::failed;
        skip_space();
        if (p_ != end_ && *p_ == ']') {
          ++p_;
          return done(handler_.end_array());
        }
        open.push_back(false);
        return step::opened;
      case '"': return done(string() && handler_.string(text_));
      case 't': return done(literal("true") && handler_.boolean(true));
      case 'f': return done(literal("false") && handler_.boolean(false));
      case 'n': return done(literal("null") && handler_.null());
      default: return done(number());
    }
  }

  bool literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  // A string at p_ (its opening quote) into text_.
  bool string() {
    ++p_;
    text_.clear();
    const char* run = p_;  // the start of the bytes taken as they are
    for (;;) {
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        text_.append(run, p_);
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        text_.append(run, p_);
        if (!escape()) return false;
        run = p_;
        continue;
      }
      if (c < 0x80 || high_ == HighBytes::raw) {
        ++p_;
        continue;
      }
      const size_t n = scan_detail::utf8_length(reinterpret_cast<const unsigned char*>(p_),
                                                reinterpret_cast<const unsigned char*>(end_));
      if (n == 0) return false;
      p_ += n;
    }
  }

  // The escape at p_ (its backslash), appended to text_.
  bool escape() {
    ++p_;
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': text_ += '"'; return true;
      case '\\': text_ += '\\'; return true;
      case '/': text_ += '/'; return true;
      case 'b': text_ += '\b'; return true;
      case 'f': text_ += '\f'; return true;
      case 'n': text_ += '\n'; return true;
      case 'r': text_ += '\r'; return true;
      case 't': text_ += '\t'; return true;
      case 'u': {
        int32_t cp = hex4();
        if (cp < 0) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // A high surrogate takes the low one that must follow.
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
          p_ += 2;
          const int32_t low = hex4();
          if (low < 0xDC00 || low > 0xDFFF) return false;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          return false;
        }
        scan_detail::append_utf8(text_, static_cast<uint32_t>(cp));
        return true;
      }
      default: return false;
    }
  }

  int32_t hex4() {
    if (end_ - p_ < 4) return -1;
    int32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = scan_detail::hex_value(*p_++);
      if (h < 0) return -1;
      v = v * 16 + h;
    }
    return v;
  }

  // A number at p_: an integer where it has neither fraction nor exponent and fits, else a double.
  bool number() {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !scan_detail::is_digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && scan_detail::is_digit(*p_)) ++p_;
    }
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !scan_detail::is_digit(*p_)) return false;
      while (p_ != end_ && scan_detail::is_digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !scan_detail::is_digit(*p_)) return false;
      while (p_ != end_ && scan_detail::is_digit(*p_)) ++p_;
    }
    if (whole) {
      if (*start == '-') {
        int64_t i = 0;
        if (std::from_chars(start, p_, i).ec == std::errc()) return handler_.number_integer(i);
      } else {
        uint64_t u = 0;
        if (std::from_chars(start, p_, u).ec == std::errc()) return handler_.number_unsigned(u);
      }
    }
    const double d = scan_detail::to_double(std::string_view(start, static_cast<size_t>(p_ - start)), text_);
    if (!std::isfinite(d)) return false;
    return handler_.number_float(d, text_);
  }

  bool too_deep_ = false;
  const char* p_;
  const char* end_;
  Handler& handler_;
  const HighBytes high_;
  std::string text_;  // the string (or number) just read
};

// Reads `text` into the handler; false when the text is not JSON or the handler stopped.
template <class Handler>
bool scan(std::string_view text, Handler& handler, HighBytes high = HighBytes::utf8) {
  return Scanner<Handler>(text, handler, high).run();
}

}  // namespace engine::json
