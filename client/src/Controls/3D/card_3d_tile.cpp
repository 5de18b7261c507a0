/*
 * Lays a tile out from its entry and shows or hides its face, corner mark and mask. layOut has to
 * come first: it stores the entry's pictures and offsets and makes the three child images that the
 * other methods work on. The tile's values are left to the derived widgets, which call loadFace
 * and applyCorner when a value is shown.
 */
#include "client/src/Controls/3D/card_3d_tile.h"

#include "client/src/Controls/3D/card_3d_widgets.h"
#include "client/src/cards_3d_config.h"

namespace client {

namespace {
constexpr uint8_t kMaskOpacity = 100;
constexpr engine::Color3B kMaskColor{20, 20, 20};
}  // namespace

engine::Vec2 card_3d_tile::faceOffset() const {
  const engine::Size body = content_size();
  return {body.width / 2 + _face.x, body.height / 2 + _face.y};
}

namespace {

// Keeps the shared picture when it is the same, as it is at every redraw of a tile in its place.
void take(card_3d_art_ptr& mine, const card_3d_art_ptr& theirs) {
  if (mine != theirs) mine = theirs;
}

void take(card_3d_image& mine, const card_3d_image& theirs) {
  take(mine.art, theirs.art);
  mine.x = theirs.x;
  mine.y = theirs.y;
  mine.scale = theirs.scale;
}

}  // namespace

void card_3d_tile::loadBody(const card_3d_art_ptr& art) { load_art(*this, art); }

bool card_3d_tile::loadFace(int shown_value) {
  // A false return leaves the face child with the picture it had. The child itself is not tested,
  // so layOut must have made it.
  if (!_face.art || _face.art->empty() || !has_card_face(shown_value)) return false;
  _face.art->loadInto(*_card_img, shown_value);
  return true;
}

void card_3d_tile::layOut(const card_3d_entry& e, double x, double y, int zorder) {
  take(_body, e.ground.art);
  loadBody(_body);
  _body_scale = e.ground.scale;
  _body_position = {x + e.ground.x, y + e.ground.y};
  set_position(_body_position);
  set_scale(_body_scale);
  set_local_z_order(zorder + e.zorder);
  // A later entry without a face or corner keeps the earlier pattern.
  if (e.card) take(_face, *e.card);
  if (e.corner) take(_corner, *e.corner);
  _mask_zorder = zorder + e.zorder;
  // Children are made once; laying the same tile out again only places them anew.
  if (!_card_img) {
    _card_img = card_3d_widgets::new_img();
    add_child(_card_img, 0);
  }
  if (!_corner_img) {
    _corner_img = card_3d_widgets::new_img();
    _corner_img->set_visible(false);
    add_child(_corner_img, 0);
  }
  if (!_mask_img) {
    _mask_img = card_3d_widgets::new_img();
    _mask_img->set_visible(false);
    add_child(_mask_img, _mask_zorder);
  }
  // Read after loadBody, because face and corner are placed from the centre of the body now shown.
  const engine::Size body = content_size();
  _card_img->set_position(body.width / 2 + _face.x, body.height / 2 + _face.y);
  _card_img->set_scale(_face.scale);
  load_art(*_mask_img, _body);
  _mask_img->set_opacity(kMaskOpacity);
  _mask_img->set_color(kMaskColor);
  _mask_img->set_position(0, 0);
  _mask_img->set_local_z_order(_mask_zorder);
  set_visible(false);
}

void card_3d_tile::showCorner(int number) {
  // Any number outside 1 to 7 returns before the child is touched, so a mark already showing
  // stays.
  if (!is_corner_mark(number) || !_corner_img || !_corner.art || _corner.art->empty()) return;
  _corner.art->loadInto(*_corner_img, number);
  const engine::Size body = content_size();
  _corner_img->set_position(body.width / 2 + _corner.x, body.height / 2 + _corner.y);
  _corner_img->set_scale(_corner.scale);
  _corner_img->set_visible(true);
}

void card_3d_tile::applyCorner(int number) {
  // Only 0 hides. A 9 goes to showCorner, which ignores it, and the old mark stays.
  if (number != 0) {
    showCorner(number);
  } else {
    hideCorner();
  }
}

void card_3d_tile::setMaskVisible(bool visible) {
  // An empty widget has no mask child, yet hideCard may still be called on it.
  if (_mask_img) _mask_img->set_visible(visible);
}

void card_3d_tile::hideCorner() {
  if (_corner_img) _corner_img->set_visible(false);
}

}  // namespace client
