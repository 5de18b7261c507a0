/*
 * Places a text bubble and an emotion bubble for each view and plays chat on them.
 * `init_chat_play` reads the places, makes missing bubbles and sets their direction and position;
 * the show methods then turn ids that count from 1 into indexes and hand over to the bubble. Each
 * bubble hides itself through a timed action of its own, so every new showing first stops the old
 * actions. The direction table drives the image, the anchor and the inner positions of both kinds
 * of bubble.
 */
#include "client/frame/src/uilayer/frame_chat_player.h"

#include <array>
#include <cstdio>
#include <type_traits>

#include "engine/actions.h"
#include "engine/error.h"
#include "client/frame/src/frame_config.h"

namespace client {
namespace {

using engine::Json;
using engine::Vec2;

// How a bubble opens from its point, by FRAME_CHAT_DIRECTION: left directions extend to the
// right of the point, right directions to its left.
struct Look {
  const char* image;
  Vec2 anchor;        // of the bubble and of the text window
  Vec2 text_window;   // where the text window stands
  Vec2 emotion;       // where the emotion animation is centred
};
// The direction number is the index into this table, so the order of the rows must match the
// values of FRAME_CHAT_DIRECTION.
constexpr std::array<Look, 4> kLooks = {{
    {"tips_left_top.png", {0, 0.5}, {13, -2}, {75, -40}},
    {"tips_left_bottom.png", {0, 0.5}, {13, 15}, {75, -25}},
    {"tips_right_top.png", {1, 0.5}, {-13, -2}, {-75, -40}},
    {"tips_right_bottom.png", {1, 0.5}, {-13, 15}, {-75, -25}},
}};
constexpr const char* kFirstImage = "tips_left_bottom.png";

const Look& look_of(int64_t direction) {
  // Checked while still signed, since a negative direction cast to size_t would become a huge
  // index.
  if (direction < 0 || direction >= static_cast<int64_t>(kLooks.size())) {
    throw engine::RuntimeError("chat bubble: no direction " + std::to_string(direction));
  }
  return kLooks[static_cast<size_t>(direction)];
}

bool is_top(int64_t direction) {
  return direction == FRAME_CHAT_DIRECTION::left_top || direction == FRAME_CHAT_DIRECTION::right_top;
}

std::shared_ptr<engine::ImageView> nine_slice_bubble(engine::Node& parent, const engine::Rect& centre, double w,
                                                     double h) {
  auto bubble = engine::ImageView::create(kFirstImage, engine::TextureResType::plist);
  bubble->set_scale9_enabled(true);
  // Only the centre rectangle stretches, so the corners keep their shape when `show_text` narrows
  // the bubble to a short phrase.
  bubble->set_cap_insets(centre);
  bubble->set_content_size(engine::Size(w, h));
  bubble->set_anchor_point(kLooks[FRAME_CHAT_DIRECTION::left_down].anchor);
  parent.add_child(bubble);
  return bubble;
}

void dress(engine::ImageView& bubble, const Look& look) {
  bubble.load_texture(look.image, engine::TextureResType::plist);
  bubble.set_anchor_point(look.anchor);
}

// The noble emotion's movement in the noble animation, for the ids 1001 to 1009.
constexpr std::array<int, 9> FRAME_NOBLE_EMOTION_ANI = {0, 2, 8, 5, 1, 3, 4, 7, 6};

}  // namespace

// ---- speech bubble ----

void frame_chat_item::init() {
  set_visible(false);
  bubble_ = nine_slice_bubble(*this, engine::Rect(50, 35, 135, 30), m_self_width, m_self_height);
  scroll_ = engine::ScrollView::create();
  scroll_->set_direction(engine::ScrollDirection::vertical);
  scroll_->set_touch_enabled(false);
  scroll_->set_content_size(engine::Size(m_scroll_width, 40));
  scroll_->set_anchor_point(kLooks[FRAME_CHAT_DIRECTION::left_down].anchor);
  scroll_->set_position(kLooks[FRAME_CHAT_DIRECTION::left_down].text_window);
  add_child(scroll_);
  text_ = engine::Label::create();
  text_->set_system_font_size(22);
  text_->set_text_color(engine::Color4B(125, 79, 46, 255));
  text_->set_anchor_point(0, 0);
  scroll_->add_child(text_);
}

void frame_chat_item::set_type(int64_t direction) {
  // Looked up before anything is touched: a bad direction throws and leaves the bubble as it was.
  const Look& look = look_of(direction);
  dress(*bubble_, look);
  scroll_->set_anchor_point(look.anchor);
  scroll_->set_position(look.text_window);
}

void frame_chat_item::show_text(const std::string& text) {
  // Two sets of actions run here, the label's scroll and the item's hide timer. Without stopping
  // the second, the timer of an earlier phrase would hide the new one too soon.
  text_->stop_all_actions();
  stop_all_actions();
  set_visible(true);
  text_->set_string(text);
  text_->set_position(0, 0);
  double w = text_->content_size().width;
  double t = w / 70;
  // A phrase 350 wide gives t = 5: it rests for 1 second, then moves left to 180 - 350 = -170,
  // where its end meets the window's right edge. The scroll ends at 6 seconds and the bubble hides
  // at 7.
  if (w > m_scroll_width) {
    scroll_->set_content_size(engine::Size(m_scroll_width, 40));
    bubble_->set_content_size(engine::Size(m_self_width, m_self_height));
    text_->run_action(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::MoveTo::create(t, Vec2(m_scroll_width - w, 0))}));
  } else {
    // A phrase 100 wide gets a window of 100 and a bubble of 126. Both branches set both sizes,
    // because the bubble is reused and may still have those of the last phrase.
    scroll_->set_content_size(engine::Size(w, 40));
    bubble_->set_content_size(engine::Size(w + m_gap, m_self_height));
  }
  run_action(engine::Sequence::create({engine::DelayTime::create(t + 2), engine::Hide::create()}));
}

// ---- emotion bubble ----

void frame_emotion_item::init() {
  set_visible(false);
  bubble_ = nine_slice_bubble(*this, engine::Rect(50, 25, 88, 20), m_self_width, m_self_height);
}

void frame_emotion_item::set_type(int64_t direction) {
  // `dress` comes first because it throws on a bad direction, so `m_type_` only ever holds one
  // that `look_of` accepts.
  dress(*bubble_, look_of(direction));
  m_type_ = direction;
}

void frame_emotion_item::show_emotion(int64_t emotion_id) {
  bool noble = emotion_id > 1000;
  // Refused ids, such as 0, 32 or 1000, return before anything is stopped, so an emotion on show
  // plays on.
  if (noble ? emotion_id > 1009 : (emotion_id < 1 || emotion_id > 31)) return;
  stop_all_actions();
  set_visible(true);

  std::string name = "guizu";
  int movement = 0;
  double scale = 0.35;
  if (noble) {
    // The range check above keeps this index within 0 to 8; id 1003 reads entry 2 and plays
    // movement 8.
    movement = FRAME_NOBLE_EMOTION_ANI[static_cast<size_t>(emotion_id - 1001)];
  } else {
    char number[8];
    // Padded to two digits: emotion 7 gives "biaoqingdhxz07". Ids here are at most 31, so the
    // buffer is large enough.
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(emotion_id));
    name = std::string("biaoqingdhxz") + number;
    scale = 0.5;
  }
  // The new animation takes the old one's place; removing the old one stops it.
  if (animation_) animation_->remove_from_parent();
  animation_ = engine::Armature::create(name);
  // When no animation could be made, the bubble still appears empty and hides on time.
  if (animation_) {
    animation_->set_scale(scale);
    // The direction is read at this moment, so a later `set_type` moves the bubble but not an
    // animation already playing.
    animation_->set_position(look_of(m_type_).emotion);
    add_child(animation_);
    animation_->get_animation()->play_with_index(movement);
  }
  run_action(engine::Sequence::create({engine::DelayTime::create(3), engine::CallFunc::create([this] {
                                         if (animation_) animation_->set_visible(false);
                                       }),
                                       engine::Hide::create()}));
}

// ---- the player ----

void frame_chat_player::init_chat_play(const Json& data) {
  if (data.is_null()) return;
  if (!data.is_array()) throw engine::RuntimeError("init_chat_play: the places are no list");
  struct Place {
    Vec2 text, emotion;
    int64_t direction;
  };
  std::vector<Place> places;
  for (const auto& entry : data) {
    int64_t direction = engine::json::need_int_in(entry, "direction", 0, static_cast<int64_t>(kLooks.size()) - 1);
    Vec2 text(engine::json::need_number(entry, "text_x"), engine::json::need_number(entry, "text_y"));
    Vec2 emotion(engine::json::need_number(entry, "em_x"), engine::json::need_number(entry, "em_y"));
    // The shift goes down for the top directions and up for the others: a given `em_y` of 200
    // becomes 168 or 232.
    emotion.y += is_top(direction) ? -32 : 32;
    places.push_back(Place{text, emotion, direction});
  }
  // Bubble k is made on first need and reused afterwards.
  auto bubble_at = [this](auto& list, size_t k) -> auto& {
    // `k` must not skip ahead of the list, since a new bubble is appended at its end; the loop
    // below counts up from 0 and keeps to this. The element type of the list decides which kind of
    // bubble is made.
    if (list.size() <= k) {
      auto item = std::remove_reference_t<decltype(list)>::value_type::element_type::create();
      add_child(item);
      item->init();
      list.push_back(item);
    }
    return *list[k];
  };
  // A later list that is shorter leaves the surplus bubbles where they were, and the show methods
  // still reach them.
  for (size_t k = 0; k < places.size(); ++k) {
    frame_chat_item& text = bubble_at(_chat_list, k);
    text.set_type(places[k].direction);
    text.set_position(places[k].text);
    frame_emotion_item& emotion = bubble_at(_emotion_list, k);
    emotion.set_type(places[k].direction);
    emotion.set_position(places[k].emotion);
  }
}

void frame_chat_player::show_chat_text(int64_t view_id, int64_t chat_id) {
  // View 1 is the first bubble. Until places have been set the list is empty, so every view is
  // refused.
  if (view_id < 1 || view_id > static_cast<int64_t>(_chat_list.size())) return;
  if (chat_id < 1 || chat_id > static_cast<int64_t>(_str_chat.size())) return;
  _chat_list[static_cast<size_t>(view_id - 1)]->show_text(_str_chat[static_cast<size_t>(chat_id - 1)]);
}

void frame_chat_player::show_emotion_ani(int64_t view_id, int64_t emotion_id) {
  // Only negative ids are stopped here; `show_emotion` sorts out the rest.
  if (view_id < 1 || view_id > static_cast<int64_t>(_emotion_list.size()) || emotion_id < 0) return;
  _emotion_list[static_cast<size_t>(view_id - 1)]->show_emotion(emotion_id);
}

}  // namespace client
