/*
 * Draws one own tile from body, face, corner, mask and ting images and hands its touches to a
 * controller. Laying out comes first and creates the images; giving a value then fills them and
 * makes the tile visible, and a value set before any layout is only stored. The dark flag is
 * shared by both steps and lasts until the mask is hidden or an invalid value is set. For hand
 * redraws the two steps run as a pair, and only when the recorded state no longer matches the
 * request.
 */
#include "client/src/Controls/3D/CSelfHandCard3D.h"

#include "engine/actions.h"
#include "client/src/Controls/3D/card_3d_frames.h"
#include "client/src/Controls/3D/card_3d_widgets.h"

namespace client {

namespace {
constexpr uint8_t kMaskOpacity = 100;
}

std::shared_ptr<CSelfHandCard3D> CSelfHandCard3D::create(const std::optional<card_3d_place>& place) {
  auto tile = std::make_shared<CSelfHandCard3D>();
  tile->init(place ? place : makeDummyHandCardLayoutInfo());
  return tile;
}

card_3d_place CSelfHandCard3D::makeDummyHandCardLayoutInfo() {
  card_3d_place p;
  p.x = 0;
  p.y = 0;
  p.zorder = 300;
  p.entry.id = 0;
  p.entry.zorder = 16;
  const card_3d_own_art& art = card_3d_own_art::get();
  p.entry.ground = {art.laid_body, 0, 0, 1.0};
  p.entry.card = card_3d_image{art.face, -36, -38, 0.7};
  p.entry.corner = card_3d_image{art.corner, -21, -16, 1};
  return p;
}

void CSelfHandCard3D::init(const std::optional<card_3d_place>& place) {
  // No place means hide only: images, value and dark flag stay as they were.
  if (!place) {
    set_visible(false);
    return;
  }
  layOut(place->entry, place->x, place->y, place->zorder);
  if (!_ting_img) {
    _ting_img = card_3d_widgets::new_img();
    add_child(_ting_img, _mask_zorder);
  }
  // The tile's own opacity is its body's: face and corner mark take theirs apart (or they would be
  // dimmed twice), the mask and the ting mark keep theirs.
  for (engine::Node* part : {static_cast<engine::Node*>(_card_img.get()), static_cast<engine::Node*>(_corner_img.get()),
                             static_cast<engine::Node*>(_mask_img.get()), static_cast<engine::Node*>(_ting_img.get())}) {
    if (part) part->set_ignore_parent_opacity(true);
  }
  // Needed for an image made by an earlier call, which would otherwise keep the order it was added
  // with.
  _ting_img->set_local_z_order(_mask_zorder);
  placeTing();
  _ting_img->set_visible(false);
  if (_is_dark) {
    _mask_img->set_opacity(kMaskOpacity);
    _mask_img->set_visible(true);
  } else {
    _mask_img->set_visible(false);
  }
}

void CSelfHandCard3D::setCardValue(int value, int corner, bool mask) {
  _card_value = value;
  if (!_card_img) return;
  if (value == InvalidValue) {
    _visual_value = InvalidValue;
    _card_img->set_visible(false);
    hideCorner();
    hideMask();  // clears the dark mark
    return;
  }
  _visual_value = exchanged_card_value(value);
  // When the face can't be loaded, its visibility and opacity stay as they were, but the rest of
  // the update still runs.
  if (loadFace(_visual_value)) {
    _card_img->set_visible(true);
    _card_img->set_opacity(255);
  }
  // A value undoes an earlier fade or setCardOpacity.
  set_opacity(255);
  _corner_img->set_opacity(255);
  applyCorner(corner);
  // The dark flag is sticky: passing mask as false does not brighten a tile that is already dark.
  if (mask || _is_dark) {
    showMask();
  } else {
    hideMask();
  }
}

void CSelfHandCard3D::setCanTouch(bool flag) {
  set_touch_enabled(flag);
  if (flag) {
    // The callback lives in this widget, so it may hold the widget itself.
    add_touch_event_listener([this](engine::Widget* sender, engine::TouchEventType type) { touchEvent(sender, type); });
  }
}

void CSelfHandCard3D::showTing(int kind) {
  if (!_ting_img) return;
  // Kinds count from 1, so kind 2 loads entry 1 of the table. The mark is placed after loading
  // because its position depends on the height of the loaded image.
  if (kind >= 1 && kind <= static_cast<int>(card_3d_frames::ting.size())) {
    _ting_kind = kind;
    _ting_img->load_texture(std::string(card_3d_frames::ting[kind - 1]), engine::TextureResType::plist);
  }
  placeTing();
  _ting_img->set_visible(true);
}

void CSelfHandCard3D::placeTing() {
  // Centred on the tile, its lower edge on the tile's upper edge.
  _ting_img->set_position(0, content_size().height / 2 + _ting_img->content_size().height / 2);
}

void CSelfHandCard3D::hideTing() {
  if (_ting_img) _ting_img->set_visible(false);
}

void CSelfHandCard3D::touchEvent(engine::Widget* sender, engine::TouchEventType type) {
  // A paused tile drops the event entirely, so the stored position stays that of the last event
  // handled.
  if (_touch_paused) return;
  switch (type) {
    case engine::TouchEventType::began: _touch_pos = touch_began_position(); break;
    case engine::TouchEventType::moved: _touch_pos = touch_move_position(); break;
    case engine::TouchEventType::ended: _touch_pos = touch_end_position(); break;
    case engine::TouchEventType::canceled: _touch_pos = touch_move_position(); break;
    default: _touch_pos.reset(); break;
  }
  // The position is stored before this call so that the controller can read it from the tile.
  // Locking keeps the controller alive until the call returns.
  if (auto controller = _controller.lock()) controller->touchEvent(sender, type, this);
}

void CSelfHandCard3D::showMask() {
  _is_dark = true;
  if (!_mask_img) return;
  _mask_img->set_opacity(kMaskOpacity);
  _mask_img->set_visible(true);
}

void CSelfHandCard3D::hideMask() {
  _is_dark = false;
  if (_mask_img) _mask_img->set_visible(false);
}

void CSelfHandCard3D::setCardOpacity(uint8_t opacity) {
  set_opacity(opacity);
  // Face and corner ignore the opacity of their parent, so each must be set separately.
  if (_card_img) _card_img->set_opacity(opacity);
  if (_corner_img) _corner_img->set_opacity(opacity);
}

void CSelfHandCard3D::fade(double seconds, bool in) {
  for (engine::Node* node : {static_cast<engine::Node*>(this), static_cast<engine::Node*>(_card_img.get()),
                             static_cast<engine::Node*>(_corner_img.get())}) {
    if (!node) continue;
    // Stops everything running on the node, not just an earlier fade, so a movement of the tile
    // ends here too.
    node->stop_all_actions();
    if (in) {
      node->run_action(engine::FadeIn::create(seconds));
    } else {
      node->run_action(engine::FadeOut::create(seconds));
    }
  }
}

void CSelfHandCard3D::fadeIn(double seconds) { fade(seconds, true); }
void CSelfHandCard3D::fadeOut(double seconds) { fade(seconds, false); }

void CSelfHandCard3D::showBack() {
  setCardValue(InvalidValue);
  hideTing();
  loadBody(card_3d_own_art::get().back);
}

void CSelfHandCard3D::showCard(std::optional<int> value, int corner, bool mask) {
  // Without a value the stored one is redrawn; after hideCard that is InvalidValue, which gives a
  // visible tile with no face.
  setCardValue(value.value_or(_card_value), corner, mask);
  set_visible(true);
}

// An invalid value never matches, so such a tile is laid out again on each call. Comparing the
// exchanged value catches a changed exchange rule even when the raw value is the same.
bool CSelfHandCard3D::isShowing(const hand_spot& spot, int value, int corner) const {
  return _laid && value != InvalidValue && value == _card_value && _laid->corner == corner && _laid->dark == _is_dark &&
         _laid->spot == spot && _visual_value == exchanged_card_value(value) && _laid->revision == laidRevision();
}

void CSelfHandCard3D::placeAndShowNow(const hand_spot& spot, const card_3d_place& place, int value, int corner) {
  _laid.reset();
  init(place);
  showCard(value, corner);
  // Recorded last, so that the revision includes the changes made by the two calls above. If
  // showMask runs later, the recorded dark flag differs and the next request redraws the tile,
  // still dark.
  if (value != InvalidValue) _laid = laid{spot, corner, _is_dark, laidRevision()};
}

void CSelfHandCard3D::hideCard() {
  // Unlike setting an invalid value, this keeps the dark flag, so the next value shown is dark
  // again.
  _card_value = InvalidValue;
  _visual_value = InvalidValue;
  set_visible(false);
}

}  // namespace client
