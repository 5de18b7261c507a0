#pragma once
// What the three tile widgets share: a body image with a face, a corner mark and a mask as
// children, placed by a layout entry. The face and the corner mark are measured from the body's
// centre (the tile's anchor) in unscaled points: a child at (w/2 + x, h/2 + y) for the entry's
// x and y, so that x = -w/2 centres it. The mask is a darkened copy of the body over everything.
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "client/src/Controls/3D/card_3d_entry.h"

namespace client {

class card_3d_tile : public engine::ImageView {
 public:
  int getCardValue() const { return _card_value; }
  int getCardVisualValue() const { return _visual_value; }
  // The face child; its position plus the tile's aims flights and the last-discard pointer.
  engine::ImageView* faceImage() const { return _card_img.get(); }
  engine::ImageView* cornerImage() const { return _corner_img.get(); }
  engine::ImageView* maskImage() const { return _mask_img.get(); }
  // The face's place inside the tile, from the tile's centre in unscaled points.
  engine::Vec2 faceOffset() const;

  // A number 1 to 7 shows that corner mark at its entry place; any other number changes nothing.
  void showCorner(int number);
  void hideCorner();
  // The mask of the lying and the other seats' tiles: shown for a true flag only.
  void showMask() { setMaskVisible(true); }
  void hideMask() { setMaskVisible(false); }

 protected:
  // Makes the missing children and lays the tile out from the entry, placed from the base point
  // at the base draw order; the tile ends hidden.
  void layOut(const card_3d_entry& entry, double x, double y, int zorder);
  void loadBody(const card_3d_art_ptr& art);
  // Loads the face of the shown value when the tile has a face pattern and the value has a face.
  bool loadFace(int shown_value);
  // A non-zero corner number shows that mark, none or 0 hides it.
  void applyCorner(int number);
  void setMaskVisible(bool visible);

  // The revisions of the tile, of its face, corner mark and mask and of the frame cache, summed:
  // each only grows, so the sum stays the same only while none of them changes. A redraw that
  // would set what it set last time over parts nobody changed since may skip its work.
  uint64_t partsRevision() const {
    return revision() + engine::SpriteFrameCache::instance().generation() + (_card_img ? _card_img->revision() : 0) +
           (_corner_img ? _corner_img->revision() : 0) + (_mask_img ? _mask_img->revision() : 0);
  }

  int _card_value = 0;
  int _visual_value = 0;
  card_3d_art_ptr _body;
  card_3d_image _face;    // pattern, position and scale of the face
  card_3d_image _corner;  // pattern, position and scale of the corner mark
  double _body_scale = 1;
  engine::Vec2 _body_position;
  int _mask_zorder = 0;
  engine::ImageViewPtr _card_img;
  engine::ImageViewPtr _corner_img;
  engine::ImageViewPtr _mask_img;
};

}  // namespace client
