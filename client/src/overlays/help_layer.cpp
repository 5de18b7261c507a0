/*
 * Builds and drives the two-tab rules window. create assembles the backdrop, the window, both tab
 * buttons and both scrolling pages once, hidden; afterwards show_layer and hide_layer only scale
 * the window and flip visibility and touch, and showRule picks which finished page is seen.
 * Listeners on the widgets lead back into these same methods, acting when a touch ends. Visibility
 * and the chosen tab are independent, so a window closed on one tab opens again on that tab.
 */
#include "client/src/overlays/help_layer.h"

#include <string>

#include "engine/actions.h"
#include "client/src/overlays/UIHelper.h"

namespace client {
namespace {

using engine::Vec2;
constexpr int ATLAS = UIHelper::SOURCE_ATLAS;
constexpr engine::Size kPageSize{774, 372};

// A column of two rule pictures, the first above the second, stacked from the bottom with 10
// points between them and 10 above.
void fill_column(engine::ScrollView& view, int upper, int lower) {
  auto picture = [](int n) { return "resources/help" + std::to_string(n) + ".png"; };
  auto low = UIHelper::create_img(nullptr, Vec2(), picture(lower));
  auto high = UIHelper::create_img(nullptr, Vec2(), picture(upper));
  const double low_h = low->content_size().height, high_h = high->content_size().height;
  // The 20 is the gap of 10 plus the 10 above. Pictures 300 (lower) and 400 (upper) high give 720:
  // the lower is centred at 150, the upper at 510, and its top edge is at 710.
  const double content = low_h + high_h + 20;
  // Never smaller than the page: a column shorter than 372 still gets a full page of inner height,
  // with the spare room above the pictures.
  view.set_inner_container_size(engine::Size{kPageSize.width, std::max(content, kPageSize.height)});
  low->set_position(kPageSize.width / 2, low_h / 2);
  high->set_position(kPageSize.width / 2, low_h + 10 + high_h / 2);
  view.add_child(low);
  view.add_child(high);
}

}  // namespace

std::shared_ptr<help_layer> help_layer::create(VisibleSize size) {
  auto help = std::make_shared<help_layer>();
  help->build(size);
  return help;
}

void help_layer::build(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  set_anchor_point(0, 0);
  set_visible(false);
  set_touch_enabled(false);
  const Vec2 centre(size.width / 2, size.height / 2);

  back_ground = UIHelper::create_img(this, centre, std::string("bg_black.png"), ATLAS);
  back_ground->set_scale9_enabled(true);
  back_ground->set_content_size(engine::Size{size.width, size.height});
  back_ground->set_touch_enabled(true);
  // The backdrop covers the whole layer, so a tap anywhere outside the window closes it.
  back_ground->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType phase) {
    if (phase == engine::TouchEventType::ended) hide_layer();
  });

  // The window swallows the taps on it, so they do not reach the backdrop.
  bg_form = UIHelper::create_img(this, centre, std::string("resources/Help_bg.png"));
  bg_form->set_touch_enabled(true);
  const double top = bg_form->content_size().height / 2;
  UIHelper::create_img(bg_form.get(), Vec2(0, top - 26), std::string("img_rule.png"), ATLAS);

  btn_rule_game = UIHelper::create_btn(bg_form.get(), Vec2(-193.5, top - 91), std::string("btn_rule_game1.png"), ATLAS);
  // The disabled picture is the look of the selected tab: showRule turns the chosen button's
  // bright state off.
  btn_rule_game->load_texture_disabled("btn_rule_game2.png", engine::TextureResType::plist);
  btn_rule_game->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType phase) {
    if (phase == engine::TouchEventType::ended) showRule(0);
  });
  btn_rule_level = UIHelper::create_btn(bg_form.get(), Vec2(193.5, top - 91), std::string("btn_rule_level1.png"), ATLAS);
  btn_rule_level->load_texture_disabled("btn_rule_level2.png", engine::TextureResType::plist);
  btn_rule_level->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType phase) {
    if (phase == engine::TouchEventType::ended) showRule(1);
  });

  // -387 is half the page width of 774, which centres the page in the window. Both pages take the
  // same place, so just one may be visible at a time.
  scroll_view_game = UIHelper::create_scroll(bg_form.get(), Vec2(-387, -227), kPageSize);
  fill_column(*scroll_view_game, 1, 2);
  scroll_view_level = UIHelper::create_scroll(bg_form.get(), Vec2(-387, -227), kPageSize);
  fill_column(*scroll_view_level, 3, 4);

  // Brings buttons and pages in line with the initial tab_ of 1; both pages have been added to the
  // same spot by now.
  showRule(1);
}

void help_layer::show_layer() {
  // Stops a closing still in progress; its final callback would otherwise hide the window just
  // opened.
  bg_form->stop_all_actions();
  bg_form->set_scale(0);
  set_visible(true);
  set_touch_enabled(true);
  bg_form->run_action(engine::ScaleTo::create(0.1, 1));
}

void help_layer::hide_layer() {
  bg_form->stop_all_actions();
  // The callback runs after the shrink, so the layer stays visible and keeps its touch for that
  // 0.1 s.
  bg_form->run_action(engine::Sequence::create({engine::ScaleTo::create(0.1, 0), engine::CallFunc::create([this] {
                                                  set_touch_enabled(false);
                                                  set_visible(false);
                                                })}));
}

void help_layer::showRule(int tag) {
  tab_ = tag == 0 ? 0 : 1;
  const bool first = tab_ == 0;
  // The selected tab's button takes no touch; the other one does, so a tap always means a change.
  btn_rule_game->set_touch_enabled(!first);
  btn_rule_game->set_bright(!first);
  btn_rule_level->set_touch_enabled(first);
  btn_rule_level->set_bright(first);
  scroll_view_game->set_visible(first);
  scroll_view_level->set_visible(!first);
}

// Borrowed pointer, null until build has run; tags map as in showRule.
engine::Button* help_layer::tab_button(int tag) const {
  return tag == 0 ? btn_rule_game.get() : btn_rule_level.get();
}

engine::ScrollView* help_layer::tab_view(int tag) const {
  return tag == 0 ? scroll_view_game.get() : scroll_view_level.get();
}

}  // namespace client
