#pragma once
// `background_layer`: the background chooser: pages through the eight table backgrounds, selects
// an owned one (saved and dressed onto the table at once) and offers to buy a festival skin.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"
#include "client/src/game/game_protocol.h"

namespace client {

class background_layer : public engine::Widget {
 public:
  static constexpr int kBackgrounds = 8;
  // Made shown; building ends by dressing the table (`game_layer::updateBackground`).
  static std::shared_ptr<background_layer> create(VisibleSize size);
  // Shows the chooser (refreshing its page) for true; hides it for false or none.
  void showUI(std::optional<bool> show = std::nullopt);
  // The server's ownership report.
  void setData(const S_MidAutumn& report);
  // A purchase reply that gives the player background `index` (0..7; anything else is ignored).
  void onUserBuy(int64_t index);
  void showThisBack(int64_t index);
};

}  // namespace client
