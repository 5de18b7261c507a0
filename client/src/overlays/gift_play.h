#pragma once
// `gift_play`: the game's own gift flights (SUB_S_SEND_GIFT): the gift's picture flies from one
// seat panel to the other and plays its closing animation there, with its sound. Points in.
//
// Each gift (ids 0 to 4) is described by "gift/<id>/config.json" beside its pictures, so its look
// is data: the flight frame "duration.png", the closing frames "end1.png" .. "end<end_count>.png",
// each the region from (0, 0) of the given size of its file. A missing or unusable description
// plays nothing and says so once in the debug output.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class gift_play : public engine::Widget {
 public:
  // What a flight reads of a gift's description (the start animation is described but not shown).
  struct GiftConfig {
    double move_width = 0, move_height = 0, move_time = 0, move_turn = 0;
    int64_t move_rotation = 0;  // 1: the picture turns during the flight
    double end_width = 0, end_height = 0, end_time = 0;
    int64_t end_count = 0;  // at least 1
  };
  // More closing frames than this is no description of ours.
  static constexpr int64_t kMaxEndFrames = 60;
  // Flights of one call: the most a player sends at once (the ten-shot); a gift of more copies
  // would only queue pictures and sounds for seconds on end.
  static constexpr int64_t kMostFlights = 10;

  static std::shared_ptr<gift_play> create(VisibleSize size);
  // `count` flights (1 when none, at most kMostFlights), each 0.2 s after the one before, at the
  // scale (1 when none).
  void play_gift_times(engine::Vec2 from, engine::Vec2 to, int64_t gift_id, std::optional<int64_t> count = std::nullopt,
                       std::optional<double> scale = std::nullopt);
  // One flight after the delay; the copy number only tells copies apart.
  void play_gift(engine::Vec2 from, engine::Vec2 to, int64_t gift_id, int copy = 0, double delay = 0,
                 std::optional<double> scale = std::nullopt);

  // The description of a gift; none for an id outside 0..4, and none after one debug line for a
  // missing file, a text that is not a JSON object, a field of the flight missing or out of range,
  // or no closing frame.
  static std::optional<GiftConfig> load_config(int64_t gift_id);
  // The same for the file's text as read; `file` names it in the debug line.
  static std::optional<GiftConfig> parse_config(std::string_view text, const std::string& file);

  // One flight of a gift (0..4, whose pictures it shows) as `config` describes it.
  void fly(const GiftConfig& config, engine::Vec2 from, engine::Vec2 to, int64_t gift_id, double delay, double scale);
};

}  // namespace client
