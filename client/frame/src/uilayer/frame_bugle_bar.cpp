/*
 * Builds a strip with a looping icon and a text window, then plays one message at a time on it.
 * `init` must run before `show_text`, which starts two sequences side by side, one on the label
 * and one on the bar, that share the same travel time.
 */
#include "client/frame/src/uilayer/frame_bugle_bar.h"

#include "engine/actions.h"
#include "engine/animate.h"
#include "engine/animation.h"

namespace client {

void frame_bugle_bar::init() {
  bar_ = engine::ImageView::create("frame_bugle_bar.png", engine::TextureResType::plist);
  bar_->set_cascade_opacity(true);
  add_child(bar_);

  icon_ = engine::Sprite::create_with_sprite_frame_name("frame_bugle1.png");
  icon_->set_position(-250, -2);
  bar_->add_child(icon_);
  auto cycle = engine::Animation::from_frame_names({"frame_bugle1.png", "frame_bugle2.png", "frame_bugle3.png"}, 0.5);
  icon_->run_action(engine::RepeatForever::create(engine::Animate::create(cycle)));

  scroll_ = engine::ScrollView::create();
  scroll_->set_direction(engine::ScrollDirection::vertical);
  // The label is moved by its action alone; touch is off so that a finger can't drag it.
  scroll_->set_touch_enabled(false);
  scroll_->set_content_size(engine::Size(500, 40));
  scroll_->set_anchor_point(0.5, 0.5);
  scroll_->set_position(25, 8);
  bar_->add_child(scroll_);
  text_ = engine::Label::create();
  text_->set_system_font_size(24);
  text_->set_anchor_point(0, 0);
  scroll_->add_child(text_);

  set_visible(false);
}

void frame_bugle_bar::show_text(const std::string& str_text) {
  // A message still running would otherwise reach its last step and hide the bar in the middle of
  // the new text.
  bar_->stop_all_actions();
  text_->stop_all_actions();
  bar_->set_opacity(0);
  text_->set_opacity(0);
  set_visible(true);
  text_->set_string(str_text);
  text_->set_position(500, 0);
  double w = text_->content_size().width;
  double t = w / 80;
  text_->run_action(engine::Sequence::create(
      {engine::FadeIn::create(0.5), engine::MoveTo::create(t, engine::Vec2(-w, 0)), engine::FadeOut::create(0.5)}));
  // Keeps step with the label: for t = 5 the fade-out begins at 5.5 seconds and the bar hides at
  // 6.
  bar_->run_action(engine::Sequence::create({engine::FadeIn::create(0.5), engine::DelayTime::create(t),
                                             engine::FadeOut::create(0.5),
                                             engine::CallFunc::create([this] { set_visible(false); })}));
}

}  // namespace client
