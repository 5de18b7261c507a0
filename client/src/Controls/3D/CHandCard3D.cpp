/*
 * Places a hand tile and sets its face. setCardValue keeps both the raw value and the exchanged
 * one, and the exchanged one picks the face.
 */
#include "client/src/Controls/3D/CHandCard3D.h"

#include "client/src/cards_3d_config.h"

namespace client {

void CHandCard3D::init(const std::optional<card_3d_place>& place) {
  if (place) {
    layOut(place->entry, place->x, place->y, place->zorder);
  } else {
    set_visible(false);
  }
}

void CHandCard3D::setCardValue(int value, int corner, bool mask) {
  _card_value = value;
  // The raw value is kept even then, but face, corner and mask are left alone.
  if (!_card_img) return;  // never laid out
  if (value == InvalidValue) {
    _visual_value = InvalidValue;
    _card_img->set_visible(false);
    hideCorner();
    hideMask();
    return;
  }
  _visual_value = exchanged_card_value(value);
  // A face that fails to load does not turn the image visible; corner and mask are still applied.
  if (loadFace(_visual_value)) _card_img->set_visible(true);
  applyCorner(corner);
  setMaskVisible(mask);
}

void CHandCard3D::showCard(int value, int corner, bool mask) {
  setCardValue(value, corner, mask);
  set_visible(true);
}

// Hides the whole tile, where setCardValue with InvalidValue hides only the face image, corner and
// mask.
void CHandCard3D::hideCard() {
  _card_value = InvalidValue;
  _visual_value = InvalidValue;
  set_visible(false);
}

}  // namespace client
