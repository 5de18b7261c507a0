#include "client/frame/src/frame_data_config.h"

#include "client/src/g_tools/game_tools.h"

namespace client {

const Record& frame_room_data() {
  static const Record r = {
      {"room_id", 0},     {"room_name", ""},  {"online_count", 0}, {"address", ""},     {"port", 0},
      {"game_id", 0},     {"room_mode", 0},   {"room_kind", 0},    {"limit_mask", 0},   {"min_score", 0},
      {"max_score", 0},   {"min_gold", 0},    {"max_gold", 0},     {"min_charm", 0},    {"max_charm", 0},
      {"rule", ""},       {"game_genre", 0},  {"table_count", 0},  {"chair_count", 0},  {"game_version", 0},
  };
  return r;
}

const Record& frame_user_data() {
  static const Record r = {
      {"face_id", 0},     {"head_frame", 0},  {"sex", 0},          {"member", 0},       {"user_id", 0},
      {"group_id", 0},    {"user_right", 0},  {"master_right", 0}, {"nickname", ""},    {"gold", 0},
      {"socre", 0},       {"win_count", 0},   {"lose_count", 0},   {"draw_count", 0},   {"flee_count", 0},
      {"exp", 0},         {"table_id", 0},    {"chair_id", 0},     {"delay", 0},        {"user_status", 0},
      {"game_time", 0},   {"praise", 0},      {"charm", 0},
  };
  return r;
}

const Record& frame_prop_data() {
  static const Record r = {{"id", 0},      {"type", 2},     {"name", ""},
                           {"caption", ""}, {"can_sale", 0}, {"can_use", 0}};
  return r;
}

const Record& frame_game_data() {
  static const Record r = {
      {"game_id", 0}, {"game_name", ""}, {"online_count", 0}, {"min_version", 0}, {"max_version", 0}};
  return r;
}

namespace {
// The host's text as an object; no text or an empty one is none.
std::optional<Record> sent_object(const std::optional<std::string>& text, std::string_view what) {
  if (!text || text->empty()) return std::nullopt;
  Record sent = game_tools::decode(*text, what);
  if (!sent.is_object()) throw engine::RuntimeError(std::string(what) + ": not a JSON object");
  return sent;
}
}  // namespace

engine::Json record_field(const Record& templ, const std::optional<std::string>& text, std::string_view what,
                          std::string_view key, const NicknameConverter& convert_nickname) {
  if (text && !text->empty()) {
    // Only the asked field is built: the record is asked for at every discard, for the voice.
    engine::json::Member sent = engine::json::try_parse_member_bytes(*text, key);
    if (!sent.valid) throw engine::RuntimeError(std::string(what) + ": " + engine::json::refusal(*text));
    if (!sent.object) throw engine::RuntimeError(std::string(what) + ": not a JSON object");
    if (sent.value) {
      if (convert_nickname && key == "nickname" && sent.value->is_string()) {
        return convert_nickname(sent.value->get<std::string>());
      }
      return std::move(*sent.value);
    }
  }
  return engine::json::get(templ, key);
}

Record merge_record(const Record& templ, const std::optional<std::string>& text, std::string_view what,
                    const NicknameConverter& convert_nickname) {
  std::optional<Record> got = sent_object(text, what);
  if (!got) return templ;
  Record& sent = *got;
  if (convert_nickname) {
    auto it = sent.find("nickname");
    if (it != sent.end() && it->is_string()) *it = convert_nickname(it->get<std::string>());
  }
  // The template's defaults for the keys the host left out: a host sends whole records, so this
  // copies little (the record is asked for at every discard, for the voice).
  auto& record = sent.get_ref<Record::object_t&>();
  for (const auto& [key, value] : templ.items()) record.try_emplace(key, value);
  return std::move(sent);
}

}  // namespace client
