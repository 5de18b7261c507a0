/*
 * Builds the table view under one root node and then drives its clock. init loads the atlas, sizes
 * the table from the loaded pictures and must run before the other calls have any effect on the
 * widgets. Each change of wind rebuilds the seat images, which the light and highlight calls then
 * switch by seat. The countdown runs as a keyed schedule on the root, and every way of ending it
 * goes through stopTick.
 */
#include "client/src/table_3d_layout.h"

#include <algorithm>
#include <string>

#include "engine/actions.h"
#include "engine/sprite_frame_cache.h"
#include "client/frame/src/module.h"
#include "client/src/Controls/3D/card_3d_widgets.h"
#include "client/src/cards_3d_config.h"

namespace client {

namespace {

namespace T = table_images;

// Scheduling and unscheduling must use the same key, or stopTick would leave the tick running.
constexpr const char* kTickKey = "table_3d_layout.countdown";
// Seat order in which the clock's images are made.
constexpr int kClockOrder[] = {UserIndex::down, UserIndex::right, UserIndex::up, UserIndex::left};

std::string atlas_path() { return std::string(Layout3DpListPath) + std::string(T::atlas); }

// Checks the seat before indexing, so a foreign number yields null, as does a seat whose image has
// not been built.
engine::ImageView* at(const std::array<engine::ImageViewPtr, 5>& list, int position) {
  return is_user_index(position) ? list[position].get() : nullptr;
}

}  // namespace

void table_3d_layout::init(engine::Node& layer, const engine::Size& visible_size,
                           std::optional<int> background_index) {
  _visible = visible_size;
  const double W = visible_size.width, H = visible_size.height;
  _root = engine::Node::create();
  layer.add_child(_root);
  // The clock's images below are made from frame names, so the atlas has to be registered first.
  engine::SpriteFrameCache::instance().add_sprite_frames(atlas_path());

  const std::string folder = table_folder(background_index.value_or(0));
  _bg = card_3d_widgets::file_img(folder + std::string(T::background));
  _table_old = card_3d_widgets::new_img();
  _table = card_3d_widgets::file_img(folder + std::string(T::one_piece));
  _left_table_bg = card_3d_widgets::file_img(folder + std::string(T::left_piece));
  _mid_table_bg = card_3d_widgets::file_img(folder + std::string(T::middle_piece));
  _right_table_bg = card_3d_widgets::file_img(folder + std::string(T::right_piece));

  // The side pieces must be loaded by now, since their widths enter the geometry.
  const table_geometry g = table_geometry_for(W, H, _left_table_bg->content_size().width,
                                              _right_table_bg->content_size().width);
  for (auto* img : {_bg.get(), _table.get(), _left_table_bg.get(), _right_table_bg.get()}) img->set_scale(g.k);
  _table->set_visible(g.one_piece);
  _table_old->set_visible(!g.one_piece);
  _left_table_bg->set_position(g.left_x, 0);
  _right_table_bg->set_position(g.right_x, 0);
  const double mid_w = _mid_table_bg->content_size().width;
  // The middle piece is stretched sideways to fill the width M: a picture 100 wide with M at 300
  // gets an x scale of 3. A picture without width keeps 1.0, which avoids dividing by zero.
  _mid_table_bg->set_scale(mid_w > 0 ? g.M / mid_w : 1.0, g.k);
  _table_old->add_child(_left_table_bg);
  _table_old->add_child(_mid_table_bg);
  _table_old->add_child(_right_table_bg);

  _left_mask = card_3d_widgets::file_img(std::string(Layout3DTablePath) + std::string(T::left_mask));
  _right_mask = card_3d_widgets::file_img(std::string(Layout3DTablePath) + std::string(T::right_mask));
  _left_mask->set_scale(g.k);
  _right_mask->set_scale(g.k);
  // Half the scaled width is added so that the outer edge, not the centre, lies 850 * k from the
  // middle. With k at 1 and a mask 200 wide, the centres stand at -750 and 750.
  _left_mask->set_position(-850 * g.k + _left_mask->content_size().width * g.k / 2, 0);
  _right_mask->set_position(850 * g.k - _right_mask->content_size().width * g.k / 2, 0);

  _clock = card_3d_widgets::new_img(std::string(T::clock));
  _clock->set_position(0, 30);
  _dial = card_3d_widgets::new_img(std::string(T::dial));
  _clock->add_child(_dial);

  for (const auto& child : {_bg, _table_old, _table, _left_mask, _right_mask, _clock}) _root->add_child(child);
  // Needs _clock to exist. With no wind it makes the highlights and lights but leaves out the
  // glyphs.
  setSelfDirection(TableFeng::none);
  control_tools::Options font;
  font.path = std::string(Layout3DFontPath) + std::string(T::font);
  _time_label = control_tools::newLabelBM(font);
  _time_label->set_position(0, 5);
  _clock->add_child(_time_label, 1);  // above the seat images, which are rebuilt with every wind
  _clock->set_visible(false);
}

// Swaps textures inside the existing widgets, so pointers handed out by the accessors stay valid.
// Masks and clock do not come from this folder and are left alone.
void table_3d_layout::loadTableImages(const std::string& folder) {
  _bg->load_texture(folder + std::string(T::background), engine::TextureResType::local);
  _table->load_texture(folder + std::string(T::one_piece), engine::TextureResType::local);
  _left_table_bg->load_texture(folder + std::string(T::left_piece), engine::TextureResType::local);
  _mid_table_bg->load_texture(folder + std::string(T::middle_piece), engine::TextureResType::local);
  _right_table_bg->load_texture(folder + std::string(T::right_piece), engine::TextureResType::local);
}

void table_3d_layout::updateTable(std::optional<int> background_index) {
  if (!_root) return;
  loadTableImages(table_folder(background_index));
}

void table_3d_layout::showDirectionClock(bool show) {
  if (_clock) _clock->set_visible(show);
}

void table_3d_layout::setSelfDirection(int feng) {
  if (!_clock) return;
  // Everything seat-related is discarded, including a running blink. The new images start at
  // opacity 0, so the seat to play has to be lit again after a change of wind.
  for (auto* list : {&_glyph, &_highlight, &_light}) {
    for (auto& img : *list) {
      if (img) img->remove_from_parent();
      img.reset();
    }
  }
  for (int position : kClockOrder) {
    if (feng != TableFeng::none) {
      _glyph[position] = card_3d_widgets::new_img(clock_glyph_frame(feng, position));
      _clock->add_child(_glyph[position]);
    }
    _highlight[position] = card_3d_widgets::new_img(clock_highlight_frame(feng, position));
    _highlight[position]->set_opacity(0);
    _clock->add_child(_highlight[position]);
    _light[position] = card_3d_widgets::new_img(clock_light_frame(position));
    _light[position]->set_opacity(0);
    _light[position]->set_position(0, -9);
    _clock->add_child(_light[position]);
  }
}

void table_3d_layout::lightDirection(int position) {
  engine::ImageView* h = at(_highlight, position);
  if (!h) return;
  h->set_visible(true);
  // Calling this twice for one seat must not stack two endless blinks. Other seats are not
  // touched, so moving the highlight takes a turnOffAll first.
  h->stop_all_actions();
  h->run_action(engine::RepeatForever::create(
      engine::Sequence::create({engine::FadeIn::create(1.0), engine::FadeOut::create(1.0)})));
}

void table_3d_layout::turnOffAll() {
  for (auto& h : _highlight) {
    if (!h) continue;
    h->stop_all_actions();
    h->set_opacity(0);
  }
}

void table_3d_layout::lightLightDirection(int position) {
  engine::ImageView* l = at(_light, position);
  if (!l) return;
  // Both settings are needed: a new light has opacity 0, and turnOffAllLight hides it as well.
  l->set_visible(true);
  l->set_opacity(255);
}

void table_3d_layout::turnOffAllLight() {
  for (auto& l : _light) {
    if (!l) continue;
    l->set_visible(false);
    l->set_opacity(0);
  }
}

void table_3d_layout::showTime(bool show) {
  if (_time_label) _time_label->set_visible(show);
}

void table_3d_layout::setTime(int seconds, bool count_down) {
  if (!_time_label) return;
  if (!count_down) {
    // Keeps the text to two digits: 120 is shown as 99 and -3 as 0.
    _time_label->set_string(two_digits(std::clamp(seconds, 0, 99)));
    return;
  }
  // Ends an earlier countdown before the new one starts; it must precede start because it also
  // clears the running flag.
  stopTick();
  _time_label->set_string(_countdown.start(seconds));
  _root->schedule(
      [this](double dt) {
        const auto shown = _countdown.tick(dt);
        _time_label->set_string(shown.text);
        if (shown.time_up) {
          // Stopping comes before the callback, so a callback that begins a new countdown does not
          // have it cancelled straight afterwards.
          stopTick();
          if (_time_up) _time_up();
        }
      },
      kTickKey, 0.1);
}

void table_3d_layout::stopTick() {
  _countdown.running = false;
  // The root is missing until init has run, and the destructor comes through here in that case
  // too.
  if (_root) _root->unschedule(kTickKey);
}

void table_3d_layout::setTimeUpFunc(std::function<void()> func) {
  // A stored callback can be replaced but not cleared, and it serves later countdowns as well.
  if (func) _time_up = std::move(func);
}

void table_3d_layout::destroy() {
  // Stops the tick and unregisters the atlas frames; the root is not detached from its layer here.
  stopTick();
  engine::SpriteFrameCache::instance().remove_sprite_frames_from_file(atlas_path());
}

// The holder of the three pieces is neither moved nor scaled, so a piece's own x already counts
// from the centre. Before init the result is 0.
double table_3d_layout::leftTableX() const { return _left_table_bg ? _left_table_bg->position_x() : 0; }
double table_3d_layout::rightTableX() const { return _right_table_bg ? _right_table_bg->position_x() : 0; }

engine::ImageView* table_3d_layout::glyph(int position) const { return at(_glyph, position); }
engine::ImageView* table_3d_layout::highlight(int position) const { return at(_highlight, position); }
engine::ImageView* table_3d_layout::light(int position) const { return at(_light, position); }

table_3d_layout& get_table_3d_layout() { return client_module::get().slot<table_3d_layout>(); }

}  // namespace client
