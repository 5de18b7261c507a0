// Table backgrounds, festival skins, the card record and background chooser on demand, and the
// game's saved flags.
#include <string>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/CardRecordLayer.h"
#include "client/src/overlays/background_layer.h"

namespace client {

void game_layer::getBackgroundIndex() {
  const std::string saved = get_frame_tools().get_config_value("228_background", "0");
  int index = 0;
  try {
    index = std::stoi(saved);
  } catch (const std::exception&) {
    index = 0;
  }
  state().m_nSelectBackground = (index >= 0 && index <= 7) ? index : 0;
}

void game_layer::saveBackgroundIndex() {}

void game_layer::updateBackground() {}

int game_layer::getFirstBackground(int /*festival*/) { return 0; }

void game_layer::setFirstBackground(int /*festival*/) {}

bool game_layer::isFestivalOpen() { return false; }

void game_layer::show_festival(int /*festival*/) {}

void game_layer::initBuyBackgroundLayer(VisibleSize /*size*/) {}

void game_layer::showSetBackgroundLayer(std::optional<bool> flag) {
  game_layer_state& s = state();
  if (!s.m_pSetBackgroundLayer) {
    s.m_pSetBackgroundLayer = background_layer::create(s.visibleSize);
    s.layer->add_child(s.m_pSetBackgroundLayer, LAYER_ZORDER::TOP);
  }
  s.m_pSetBackgroundLayer->showUI(flag.value_or(true));
}

void game_layer::showCardRecordLayer(std::optional<bool> flag) {
  game_layer_state& s = state();
  if (!s.m_pCardRecordLayer) {
    s.m_pCardRecordLayer = CardRecordLayer::create(s.visibleSize);
    s.layer->add_child(s.m_pCardRecordLayer, LAYER_ZORDER::TOP);
  }
  s.m_pCardRecordLayer->showUI(flag.value_or(true));
}

}  // namespace client
