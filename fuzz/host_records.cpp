// The host's records and saved settings as the client reads them: the input's first pieces are
// what the host's record functions answer (room, the four players, game, prop, the prop lists,
// level data, local time, game lists, products) and the saved settings (a JSON object of texts,
// or one text that every key answers); the pieces after them are steps of the table script, so
// that the records are read again by entering players, status changes and opened windows.
#include <map>
#include <string>
#include <vector>

#include "engine/json.h"
#include "fuzz/fuzz_table.h"

namespace {

enum Piece { room, user0, user1, user2, user3, game, prop, user_props, sys_props, level, time_now, settings,
             game_list, game_list_data, products, count };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  std::vector<std::string_view> all = fuzz::pieces(data, size);
  std::vector<std::string> records(all.begin(), all.begin() + std::min<size_t>(all.size(), Piece::count));
  records.resize(Piece::count);
  std::map<std::string, std::string> saved;
  bool saved_is_object = false;
  if (auto parsed = engine::json::try_parse(records[settings]); parsed && parsed->is_object()) {
    saved_is_object = true;
    for (const auto& item : parsed->items()) {
      saved[item.key()] = item.value().is_string() ? item.value().get<std::string>() : engine::json::dump(item.value());
    }
  }
  auto user = [&records](int64_t chair) { return chair >= 0 && chair < 4 ? records[user0 + chair] : std::string(); };

  fuzz::FuzzTable table([&](sim::SimHost& h) {
    host::Host& f = h.host();
    f.get_room_data = [&] { return records[room]; };
    f.get_user_data = [user](int chair) { return user(chair); };
    f.get_user_data_by_user_id = [user](int64_t id) { return user(id - 880001); };
    f.get_self_user_data = [user] { return user(0); };
    f.get_game_data = [&] { return records[game]; };
    f.get_prop_data_by_id = [&](int64_t) { return records[prop]; };
    f.get_user_prop_data = [&] { return records[user_props]; };
    f.get_sys_prop_data = [&] { return records[sys_props]; };
    f.get_level_data = [&](int64_t) { return records[level]; };
    f.get_current_time = [&] { return records[time_now]; };
    f.get_game_list = [&] { return records[game_list]; };
    f.get_game_list_data = [&] { return records[game_list_data]; };
    f.get_products = [&] { return records[products]; };
    f.get_config_value = [&](const std::string& key, const std::string& def) {
      if (!saved_is_object) return records[settings];
      auto it = saved.find(key);
      return it == saved.end() ? def : it->second;
    };
    f.set_config_value = [&](const std::string& key, const std::string& value) {
      saved[key] = value;
      return true;
    };
  });
  size_t played = 0;
  for (size_t i = Piece::count; i < all.size() && played < 48; ++i) {
    if (all[i].empty()) continue;
    ++played;
    table.play(fuzz::read_step(all[i], fuzz::FuzzTable::numbers_of(all[i][0])));
  }
  return 0;
}
