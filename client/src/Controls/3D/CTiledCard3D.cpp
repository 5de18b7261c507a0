#include "client/src/Controls/3D/CTiledCard3D.h"

#include "client/src/cards_3d_config.h"

namespace client {

std::shared_ptr<CTiledCard3D> CTiledCard3D::create(const std::optional<card_3d_place>& place) {
  if (!place) return std::make_shared<CTiledCard3D>();
  return create(place->entry, place->x, place->y, place->zorder);
}

std::shared_ptr<CTiledCard3D> CTiledCard3D::create(const card_3d_entry& entry, double x, double y, int zorder) {
  auto tile = std::make_shared<CTiledCard3D>();
  tile->_back = entry.back;
  tile->layOut(entry, x, y, zorder);
  return tile;
}

void CTiledCard3D::setCardValue(int value, int corner, bool mask) {
  // A redraw of a tile that lies in its place showing this value, as the last call left it: the
  // rest would set what is there, so only a new corner mark or mask is shown.
  if (_shown && value != InvalidValue && value == _card_value && _visual_value == exchanged_card_value(value) &&
      _shown->revision == partsRevision()) {
    if (_shown->corner == corner && _shown->mask == mask) return;
    if (_shown->corner != corner) applyCorner(corner);
    if (_shown->mask != mask) setMaskVisible(mask);
    _shown = shown{corner, mask, partsRevision()};
    return;
  }
  _shown.reset();
  _card_value = value;
  if (value == InvalidValue) {
    // Only the face goes: shown value, corner mark and mask stay as they were.
    if (_card_img) _card_img->set_visible(false);
    return;
  }
  _visual_value = exchanged_card_value(value);
  if (!_card_img) return;  // an empty widget
  loadFace(_visual_value);
  // Face up again after showBack, in its own place after a flight.
  loadBody(_body);
  set_position(_body_position);
  set_scale(_body_scale);
  const engine::Vec2 face = faceOffset();
  _card_img->set_position(face);
  _card_img->set_scale(_face.scale);
  _card_img->set_visible(true);
  applyCorner(corner);
  setMaskVisible(mask);
  _shown = shown{corner, mask, partsRevision()};
}

void CTiledCard3D::showCard(std::optional<int> value, int corner, bool mask) {
  setCardValue(value.value_or(_card_value), corner, mask);
  set_visible(true);
}

void CTiledCard3D::hideCard() {
  set_visible(false);
  _card_value = InvalidValue;
  _visual_value = InvalidValue;
  hideMask();
  hideCorner();
}

void CTiledCard3D::showBack() {
  if (!hasBack()) return;
  loadBody(_back);
  set_scale(_body_scale);
  if (_card_img) _card_img->set_visible(false);
  _card_value = InvalidValue;
  _visual_value = InvalidValue;
}

}  // namespace client
