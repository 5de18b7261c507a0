// Button power, clearing the table before a hand, and the hint images' animations.
#include "client/src/game/game_layer.h"

namespace client {

void game_layer::update_button_power(int64_t /*power*/, int64_t /*enable*/) {}

void game_layer::clear_table() {}

void game_layer::play_aniUpOut(const std::shared_ptr<engine::Node>& /*sprite*/, std::optional<engine::Vec2> /*position*/,
                               std::optional<double> /*seconds*/) {}

void game_layer::play_aniUpInAndOunt(const std::shared_ptr<engine::Node>& /*sprite*/,
                                     std::optional<engine::Vec2> /*position*/) {}

void game_layer::play_aniUpDown(const std::shared_ptr<engine::Node>& /*sprite*/,
                                std::optional<engine::Vec2> /*position*/) {}

void game_layer::play_liuju(bool /*flag*/) {}

}  // namespace client
