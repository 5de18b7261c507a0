/*
 * Seats four players at a simulated table, starts the client there and plays input pieces against
 * it as steps. play_all cuts the input, numbers_of tells read_step how many numbers a letter
 * takes, and play turns the step into a call on the host. HTTP requests of the client are queued
 * in requests_ and wait for a 'q' step, so replies can come late or not at all. The order of
 * construction matters: seats, request handlers and before_load come ahead of loading the client.
 */
#include "fuzz/fuzz_table.h"

#include <algorithm>

#include "engine/sound.h"

namespace fuzz {

using engine::Json;

// Chair numbers drive the values: chair 2 gets user id 880003 and 150000 gold.
void seat_table(sim::SimHost& h) {
  h.set_room(Json{{"room_id", 3001}, {"room_name", "新手场"}, {"game_id", 228}, {"room_mode", 0}, {"room_kind", 0},
                  {"limit_mask", 4}, {"min_gold", 1000}, {"chair_count", 4}, {"table_count", 100},
                  {"rule", "gift_cost=\"-1,-2,-5,1,2\";topup=1;"}});
  const char* names[] = {"张伟", "李娜", "欧阳修", "司马相如"};
  for (int chair = 0; chair < 4; ++chair) {
    h.seat(chair, Json{{"user_id", 880001 + chair}, {"nickname", names[chair]}, {"sex", chair % 2}, {"face_id", chair + 1},
                       {"gold", 50000 * (chair + 1)}, {"table_id", 12}, {"user_status", 3}, {"member", chair}});
  }
  h.set_self_chair(0);
}

FuzzTable::FuzzTable(const std::function<void(sim::SimHost&)>& before_load, double frame_seconds) {
  // The sound backend outlives tables with its record of requests: each input starts with none,
  // so that libFuzzer's leak check after an input sees only what that input kept.
  engine::SoundEngine::instance().reset();
  sim::HostOptions options;
  options.frame_seconds = frame_seconds;
  host_ = std::make_unique<sim::SimHost>(options);
  sim::SimHost& h = *host_;
  seat_table(h);
  h.host().http_request_get = [this](int, const host::Text& address, host::HttpReply reply) {
    requests_.push_back({address, std::move(reply)});
  };
  h.host().http_request_post = [this](int, const host::Text& address, const host::Text&, host::HttpReply reply) {
    requests_.push_back({address, std::move(reply)});
  };
  if (before_load) before_load(h);
  h.load_client();
  h.init_client();
  for (int chair = 0; chair < 4; ++chair) h.user_enter(chair);
  h.pump();
}

FuzzTable::~FuzzTable() {
  // Replies are the client's code: they go before it is unloaded.
  requests_.clear();
  host_->unload_client();
}

bool FuzzTable::play(const Step& s) {
  sim::SimHost& h = *host_;
  // With the client gone a step does nothing and still counts as played.
  if (!h.client_loaded()) return true;
  auto chair = [&](size_t i) { return static_cast<int>(s.number(i, 0, 3)); };
  auto number = [&](size_t i) { return static_cast<int>(s.number(i, INT32_MIN, INT32_MAX)); };
  auto fields = [&] {
    auto parsed = engine::json::try_parse(s.text);
    // Text that is not a JSON object becomes an empty object, so 'd' and 'g' steps still reach the
    // host.
    return parsed && parsed->is_object() ? *parsed : Json::object();
  };
  switch (s.kind) {
    case 'm': h.server_message(number(0), s.text); break;
    case 'c': h.scene_message(number(0), s.number(1) != 0, s.text); break;
    case 'p': h.push_data(number(0), s.text); break;
    case 'l': {
      // The first newline parts the two texts: "x\ny" gives "x" and "y", and without a newline the
      // second is empty.
      size_t cut = s.text.find('\n');
      h.push_lobby_data(s.text.substr(0, cut), s.number(0), cut == std::string::npos ? "" : s.text.substr(cut + 1));
      break;
    }
    case 's': {
      const int kind = number(0);
      h.client().on_system_message(kind, s.text);
      break;
    }
    case 't': h.tip_data(number(0), s.number(1) != 0); break;
    case 'e': h.user_enter(chair(0), s.number(1) != 0); break;
    case 'x': h.user_left(chair(0)); break;
    case 'u': h.user_status(chair(0), number(1), s.number(2) != 0); break;
    case 'd': h.user_data(chair(0), fields()); break;
    case 'g': h.user_score(chair(0), fields()); break;
    case 'a': {
      // One step advances 3 seconds at most, and all steps draw on time_left_: with 2 seconds
      // left, "a3000" advances 2 and later ones 0.
      const double seconds = std::min(static_cast<double>(s.number(0, 0, 3000)) / 1000, time_left_);
      time_left_ -= seconds;
      h.advance(seconds);
      break;
    }
    case 'b': h.back_key(); break;
    case 'n': h.menu_key(); break;
    case 'h': h.tap(static_cast<double>(s.number(0, -100, 3000)), static_cast<double>(s.number(1, -100, 1000))); break;
    case 'r':
      h.drag(static_cast<double>(s.number(0, -100, 3000)), static_cast<double>(s.number(1, -100, 1000)),
             static_cast<double>(s.number(2, -100, 3000)), static_cast<double>(s.number(3, -100, 1000)));
      break;
    case 'q': {
      if (requests_.empty()) break;
      // The oldest request leaves the queue before its reply runs, because the reply may make a
      // new request and so change requests_ during the call.
      HttpRequest request = std::move(requests_.front());
      requests_.erase(requests_.begin());
      if (request.reply) request.reply("1", "", s.text);
      break;
    }
    default: return false;
  }
  h.pump();
  return true;
}

// Must match the indices play reads for each letter. A number past the count stays in the text, so
// "q200" replies with the body "200".
size_t FuzzTable::numbers_of(char kind) {
  switch (kind) {
    case 'c': case 't': case 'e': case 'h': return 2;
    case 'u': return 3;
    case 'r': return 4;
    case 'b': case 'n': case 'q': return 0;
    default: return 1;
  }
}

void FuzzTable::play_all(const uint8_t* data, size_t size, size_t limit) {
  size_t played = 0;
  for (std::string_view piece : pieces(data, size)) {
    if (piece.empty()) continue;
    // Empty pieces are skipped before this count, so they use up none of the limit.
    if (played++ == limit) break;
    play(read_step(piece, numbers_of(piece[0])));
  }
}

}  // namespace fuzz
