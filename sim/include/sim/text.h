#pragma once
// Text services of the simulated host: GBK to and from UTF-8 (iconv) and MD5 digests (OpenSSL).
#include <functional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace sim::text {

// Converts GBK bytes to UTF-8. A byte sequence that is not GBK becomes U+FFFD and conversion goes on.
std::string gbk_to_utf8(std::string_view gbk);
// Converts UTF-8 to GBK. A character GBK cannot hold, or a byte that is not UTF-8, becomes '?'.
std::string utf8_to_gbk(std::string_view utf8);

// Whether the bytes are valid UTF-8.
bool is_utf8(std::string_view bytes);
// The bytes as lower-case hex digits, two a byte.
std::string to_hex(std::string_view bytes);

// MD5 digest as 32 lower-case hex digits.
std::string md5_hex(std::string_view data);
// MD5 of a file's bytes; empty when the file cannot be read.
std::string file_md5_hex(const std::string& path);

// The compact JSON text of `value` in which every text whose JSON pointer ("/a/0/b") `in_gbk`
// accepts is written in GBK bytes, as a hall that speaks GBK sends it (none without `in_gbk`).
// Bytes that are not UTF-8 show as U+FFFD elsewhere. Lists and objects nested deeper than
// engine::json::max_depth are cut short, written "[…]" and "{…}".
std::string json_text_with_gbk(const engine::Json& value, const std::function<bool(const std::string&)>& in_gbk);

// JSON string literal of raw bytes: quotes, backslashes and control characters escaped, every other
// byte kept as it is, so GBK bytes travel unchanged inside a JSON text as a GBK host sends them.
std::string json_quote_bytes(std::string_view bytes);

}  // namespace sim::text
