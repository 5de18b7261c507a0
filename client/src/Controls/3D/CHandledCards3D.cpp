/*
 * Builds and redraws one meld: init makes four tiles and an arrow from a layout entry, addTo hangs
 * them on the root layer, setHandledData writes the tile values for a claim kind, and showCards
 * makes the right ones visible. Values must be set before showCards, which reads them back from
 * the tiles and uses the stored kind to decide on the fourth one. A pile without an entry has no
 * tiles, and the drawing calls then do nothing.
 */
#include "client/src/Controls/3D/CHandledCards3D.h"

#include "client/src/Controls/3D/card_3d_widgets.h"
#include "client/src/cards_3d_config.h"

namespace client {

std::shared_ptr<CHandledCards3D> CHandledCards3D::create(const std::optional<meld_place>& place) {
  auto pile = std::make_shared<CHandledCards3D>();
  pile->init(place);
  return pile;
}

std::shared_ptr<CHandledCards3D> CHandledCards3D::create(const card_3d_meld_entry& entry, double x, double y,
                                                         int zorder) {
  auto pile = std::make_shared<CHandledCards3D>();
  pile->init(entry, x, y, zorder);
  return pile;
}

void CHandledCards3D::init(const std::optional<meld_place>& place) {
  if (place) init(place->entry, place->x, place->y, place->zorder);
}

void CHandledCards3D::init(const card_3d_meld_entry& entry, double x, double y, int zorder) {
  for (size_t k = 0; k < 4; ++k) {
    // Existing tiles are kept as they are, so a second init with another entry does not move them.
    if (!_handled_card[k]) _handled_card[k] = CTiledCard3D::create(entry.items[k], x, y, zorder);
  }
  if (!_arrow) {
    const card_3d_image& d = entry.direct;
    // The image depends on the giver, which is not known yet; setHandledData loads it from this
    // art.
    _arrow_art = d.art;
    _arrow = card_3d_widgets::new_img();
    _arrow->set_position(x + d.x, y + d.y);
    _arrow->set_scale(d.scale);
    _arrow->set_local_z_order(zorder + entry.direct_zorder);
  }
}

void CHandledCards3D::addTo(engine::Node& root) {
  for (const auto& tile : _handled_card) {
    // The parent test lets addTo run again without adding a node twice.
    if (tile && !tile->parent()) root.add_child(tile, tile->local_z_order());
  }
  if (!parent()) root.add_child(self(), local_z_order());
  if (_arrow && !_arrow->parent()) root.add_child(_arrow, _arrow->local_z_order());
}

void CHandledCards3D::setHandledData(std::optional<int> giver, int handle_type, int value) {
  _type = handle_type;
  _value = value;
  _giver = giver;
  if (!_handled_card[0]) return;  // never laid out
  const int v = value;
  auto set = [&](int a, int b, int c, int d) {
    _handled_card[0]->setCardValue(a);
    _handled_card[1]->setCardValue(b);
    _handled_card[2]->setCardValue(c);
    _handled_card[3]->setCardValue(d);
  };
  // Empties the fourth tile ahead of the switch; a kind not listed there leaves the other three
  // unchanged.
  _handled_card[3]->setCardValue(InvalidValue);
  switch (handle_type) {
    case HandleType::b_peng: set(v, v, v, 0); break;
    // For a claimed 5 the three chow kinds give 5 6 7, 4 5 6 and 3 4 5. The fourth value is a
    // filler, since showCards hides that tile unless the meld is a kong.
    case HandleType::b_chi_left: set(v, v + 1, v + 2, 0); break;
    case HandleType::b_chi_mid: set(v - 1, v, v + 1, 0); break;
    case HandleType::b_chi_right: set(v - 2, v - 1, v, 0); break;
    case HandleType::b_gang:
    case HandleType::a_gang: set(v, v, v, v); break;
    case HandleType::d_gang: {
      std::optional<std::vector<int>> codes;
      // Both the shared slot and the function in it may be empty. An answer counts only with
      // exactly four codes; otherwise the fourth tile alone may show its face, if the
      // configuration allows it.
      if (_dark_gang_func && *_dark_gang_func) codes = (*_dark_gang_func)(v);
      for (size_t k = 0; k < 4; ++k) {
        bool face;
        if (codes && codes->size() == 4) {
          face = (*codes)[k] == DarkGangConfig::Value;
        } else {
          face = k == 3 && LayoutConfig().show_card_value_on_dark_gang;
        }
        if (face) {
          _handled_card[k]->setCardValue(v);
        } else if (_handled_card[k]->hasBack()) {
          // Face down by the back image, not merely emptied, so an earlier face does not linger.
          _handled_card[k]->showBack();
        } else {
          _handled_card[k]->setCardValue(InvalidValue);
        }
      }
      break;
    }
    default: break;
  }
  if (LayoutConfig().show_heap_arrow && giver && is_user_index(*giver) && _arrow) {
    load_art(*_arrow, _arrow_art, *giver);
  }
}

void CHandledCards3D::showCards(const std::map<int, int>& corner_config, std::optional<int> dark_value) {
  if (!_handled_card[0]) return;
  auto show = [&](const CTiledCard3DPtr& tile) {
    // The value comes from the tile, not from _value, because a chow holds three different ones. A
    // value missing from the map gets corner 0, and an emptied tile never counts as the dark
    // value.
    const int v = tile->getCardValue();
    auto corner = corner_config.find(v);
    tile->showCard(std::nullopt, corner == corner_config.end() ? 0 : corner->second,
                   dark_value && v != InvalidValue && *dark_value == v);
  };
  for (size_t k = 0; k < 3; ++k) show(_handled_card[k]);
  if (_type == HandleType::b_gang || _type == HandleType::a_gang || _type == HandleType::d_gang) {
    show(_handled_card[3]);
  } else {
    _handled_card[3]->hideCard();
  }
  if (LayoutConfig().show_heap_arrow && _arrow) {
    // Only a real seat has an arrow image; any other giver would show a stale arrow.
    _arrow->set_visible(_giver && is_user_index(*_giver));
  }
}

void CHandledCards3D::hideCards() {
  for (const auto& tile : _handled_card) {
    if (tile) tile->hideCard();
  }
  if (_arrow) _arrow->set_visible(false);
}

void CHandledCards3D::destroy() {
  for (const auto& tile : _handled_card) {
    if (tile) tile->destroy();
  }
}

}  // namespace client
