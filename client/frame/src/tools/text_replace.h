#pragma once
// Plain replacement of every occurrence of a key in a text, for when the host offers none.
#include <string>
#include <string_view>

namespace client {

// Inserted text is not scanned again, and an empty key leaves the text as it is (it stands nowhere
// in particular; replacing it would never end).
inline std::string replace_all(std::string_view text, std::string_view key, std::string_view value) {
  if (key.empty()) return std::string(text);
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, from)) {
    out.append(text, from, at - from);
    out += value;
    from = at + key.size();
  }
  out.append(text, from, std::string_view::npos);
  return out;
}

}  // namespace client
