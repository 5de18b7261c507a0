/*
 * Runs a looping frame animation on one sprite that starts out hidden. showPoint may be called
 * again while the loop runs, as it ends the old loop before starting a new one; hidePoint and
 * destroy both hide the sprite and stop the loop.
 */
#include "client/src/Controls/3D/CCardPoint3D.h"

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/animate.h"
#include "engine/animation.h"
#include "client/src/Controls/3D/card_3d_frames.h"
#include "client/src/cards_3d_config.h"

namespace client {

std::shared_ptr<CCardPoint3D> CCardPoint3D::create() {
  auto p = std::make_shared<CCardPoint3D>();
  p->set_sprite_frame(fill_num(card_3d_frames::pointer, 1));
  p->set_anchor_point(0.5, 0);
  p->set_visible(false);
  return p;
}

void CCardPoint3D::showPoint() {
  // Without this, each further call would add another loop changing the same sprite's frame.
  stop_all_actions();
  set_sprite_frame(fill_num(card_3d_frames::pointer, 1));  // at once, not only at the next frame
  std::vector<std::string> names;
  for (int n = 1; n <= card_3d_frames::pointer_frames; ++n) names.push_back(fill_num(card_3d_frames::pointer, n));
  auto animation = engine::Animation::from_frame_names(names, 0.1);
  animation->set_restore_original_frame(false);
  // The loop never ends by itself; it runs until stop_all_actions.
  run_action(engine::RepeatForever::create(engine::Animate::create(animation)));
  set_visible(true);
}

void CCardPoint3D::hidePoint() {
  set_visible(false);
  stop_all_actions();
}

void CCardPoint3D::destroy() {
  stop_all_actions();
  set_visible(false);
}

}  // namespace client
