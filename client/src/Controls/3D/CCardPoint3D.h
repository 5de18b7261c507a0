#pragma once
// The small animated pointer that stands on the face of the last discard: six frames at 0.1 s,
// looping until stopped. Its anchor is the middle of its bottom edge.
#include <memory>

#include "engine/sprite.h"

namespace client {

class CCardPoint3D : public engine::Sprite {
 public:
  static std::shared_ptr<CCardPoint3D> create();
  // Restarts the loop from the first frame and shows the pointer.
  void showPoint();
  void hidePoint();
  void destroy();
};
using CCardPoint3DPtr = std::shared_ptr<CCardPoint3D>;

}  // namespace client
