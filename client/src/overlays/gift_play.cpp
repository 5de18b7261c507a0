/*
 * Flies gift pictures from one point to another, each followed by a closing animation. A gift's
 * sizes, times and frame count come from a JSON description in its own folder, which is checked in
 * full before anything is drawn; a gift that fails the check is left out. Both play methods load
 * the description and hand it to fly, which builds one sprite per copy. The sprite carries all its
 * timing in actions and removes itself at the end, so no list of flights is kept here.
 */
#include "client/src/overlays/gift_play.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions.h"
#include "engine/animate.h"
#include "engine/animation.h"
#include "engine/file_utils.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "client/src/overlays/audio_engine.h"

namespace client {
namespace {

constexpr double kCopyGap = 0.2;  // seconds between two copies of one call

std::string folder(int64_t gift_id) { return "gift/" + std::to_string(gift_id) + "/"; }

// A frame of the region from (0, 0) of the given size of an image file.
engine::SpriteFramePtr region_frame(const std::string& file, double width, double height) {
  auto frame = std::make_shared<engine::SpriteFrame>();
  frame->name = file;
  frame->texture = engine::TextureCache::instance().add_image(file);
  frame->width = static_cast<float>(width);
  frame->height = static_cast<float>(height);
  return frame;
}

}  // namespace

std::optional<gift_play::GiftConfig> gift_play::load_config(int64_t gift_id) {
  // Ids outside 0 to 4 are turned down before a path is built, and without a log line.
  if (gift_id < 0 || gift_id > 4) return std::nullopt;
  const std::string file = folder(gift_id) + "config.json";
  return parse_config(engine::FileUtils::instance().get_string_from_file(file), file);
}

std::optional<gift_play::GiftConfig> gift_play::parse_config(std::string_view text, const std::string& file) {
  // Logs the reason with the file name and returns the empty result, so each check below can end
  // with one return.
  auto fail = [&file](const std::string& why) -> std::optional<GiftConfig> {
    engine::log::print("gift_play: " + file + " " + why + "; the gift is not shown");
    return std::nullopt;
  };
  // An empty text is reported as a missing file, so a file with nothing in it reads the same in
  // the log.
  if (text.empty()) return fail("is missing");
  auto json = engine::json::try_parse(text);
  if (!json || !json->is_object()) return fail("is not a JSON object");
  GiftConfig c;
  // Every size and time the flight uses must be a finite number, never below 0 (the turns may
  // go either way); the closing animation needs at least one frame, since its frames share its
  // time.
  auto number = [&json](const char* key, double& out, bool signed_ok = false) {
    const engine::Json& v = engine::json::get(*json, key);
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out) && (signed_ok || out >= 0);
  };
  // Accepts a field only if it converts to an integer; the sign is not checked here.
  auto whole = [&json](const char* key, int64_t& out) {
    auto v = engine::json::as_int(engine::json::get(*json, key));
    if (!v) return false;
    out = *v;
    return true;
  };
  // Stops at the first bad field. What c holds by then is discarded with the failure.
  if (!number("move_width", c.move_width) || !number("move_height", c.move_height) ||
      !number("move_time", c.move_time) || !number("move_turn", c.move_turn, true) ||
      !whole("move_rotation", c.move_rotation) || !number("end_width", c.end_width) ||
      !number("end_height", c.end_height) || !number("end_time", c.end_time) || !whole("end_count", c.end_count)) {
    return fail("lacks a field of the flight or gives it a wrong value");
  }
  // fly divides the closing time by this count, so 0 must not get through. The upper limit bounds
  // the images each copy asks for.
  if (c.end_count < 1) return fail("has no closing frames");
  if (c.end_count > kMaxEndFrames) return fail("has too many closing frames");
  return c;
}

std::shared_ptr<gift_play> gift_play::create(VisibleSize size) {
  auto layer = std::make_shared<gift_play>();
  layer->set_content_size(engine::Size{size.width, size.height});
  return layer;
}

void gift_play::play_gift_times(engine::Vec2 from, engine::Vec2 to, int64_t gift_id, std::optional<int64_t> count,
                                std::optional<double> scale) {
  // No count means one copy, more than kMostFlights are cut to it, and 0 or less plays nothing.
  const int64_t copies = std::min(count.value_or(1), kMostFlights);
  if (copies < 1) return;
  // One reading for the whole call, so that a broken description reports once.
  auto config = load_config(gift_id);
  if (!config) return;
  for (int64_t i = 1; i <= copies; ++i) {
    // Copies start 0.2 s apart: three of them wait 0, 0.2 and 0.4 s.
    fly(*config, from, to, gift_id, kCopyGap * static_cast<double>(i - 1), scale.value_or(1));
  }
}

// Plays a single flight with a delay chosen by the caller. The copy number has no effect, and the
// description is read on each call.
void gift_play::play_gift(engine::Vec2 from, engine::Vec2 to, int64_t gift_id, int /*copy*/, double delay,
                          std::optional<double> scale) {
  auto config = load_config(gift_id);
  if (!config) return;
  fly(*config, from, to, gift_id, delay, scale.value_or(1));
}

void gift_play::fly(const GiftConfig& c, engine::Vec2 from, engine::Vec2 to, int64_t gift_id, double delay,
                    double scale) {
  const std::string dir = folder(gift_id);
  auto flight = std::make_shared<engine::Animation>();
  flight->add_sprite_frame(region_frame(dir + "duration.png", c.move_width, c.move_height));
  // One frame held for move_time, so the animation ends when the movement does and the closing
  // frames begin at the target.
  flight->set_delay_per_unit(c.move_time);
  flight->set_restore_original_frame(true);
  auto closing = std::make_shared<engine::Animation>();
  for (int64_t n = 1; n <= c.end_count; ++n) {
    closing->add_sprite_frame(region_frame(dir + "end" + std::to_string(n) + ".png", c.end_width, c.end_height));
  }
  // The frames share end_time equally: 0.6 s over 6 frames gives 0.1 s each.
  closing->set_delay_per_unit(c.end_time / static_cast<double>(c.end_count));
  closing->set_restore_original_frame(true);

  auto sprite = engine::Sprite::create();
  sprite->set_position(from);
  sprite->set_scale(0.8 * scale);
  add_child(sprite);
  // This sequence sets the sprite's lifetime. The move and the turn run beside it with the same
  // delay and move_time, so they are over before the sprite removes itself.
  sprite->run_action(engine::Sequence::create({
      engine::DelayTime::create(delay),
      engine::CallFunc::create([gift_id] { get_audio_engine().playGiftEffect(gift_id); }),
      engine::Animate::create(flight),
      engine::Animate::create(closing),
      engine::RemoveSelf::create(),
  }));
  sprite->run_action(engine::Sequence::create({engine::DelayTime::create(delay), engine::MoveTo::create(c.move_time, to)}));
  if (c.move_rotation == 1) {
    // move_turn counts full turns over the whole flight: 0.5 is 180 degrees, and a negative value
    // turns the other way.
    sprite->run_action(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::RotateBy::create(c.move_time, 360 * c.move_turn)}));
  }
}

}  // namespace client
