#pragma once
// The table view: the room background, the table (one piece, or three pieces by the shape of the
// screen), two side masks, and the wind clock with the seats' winds, a blinking highlight and a
// steady light on the seat to play, and a two-digit countdown on a 0.1 s tick.
//
// Its root is added to a layer that stands at the screen's centre, so every position here counts
// from the centre.
#include <array>
#include <functional>
#include <optional>

#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/math.h"
#include "engine/node.h"
#include "client/src/table_3d_parts.h"

namespace client {

class table_3d_layout {
 public:
  table_3d_layout() = default;
  // The countdown's tick lives on the root, which the layer may outlast: it goes with the view.
  ~table_3d_layout() { stopTick(); }
  table_3d_layout(const table_3d_layout&) = delete;
  table_3d_layout& operator=(const table_3d_layout&) = delete;

  void init(engine::Node& layer, const engine::Size& visible_size, std::optional<int> background_index);
  // Reloads the background and the table images from the folder of that index; none is
  // "layout3d/table/" itself. Scales and positions stay as built.
  void updateTable(std::optional<int> background_index);
  void showDirectionClock(bool show);
  void setSelfDirection(int feng);
  void lightDirection(int position);
  void turnOffAll();
  void lightLightDirection(int position);
  void turnOffAllLight();
  void showTime(bool show);
  void setTime(int seconds, bool count_down);
  // An empty function is ignored.
  void setTimeUpFunc(std::function<void()> func);
  void destroy();

  // The side pieces' x, from the screen's centre, whether they are shown or not; the layout object
  // anchors the side seats' piles on them.
  double leftTableX() const;
  double rightTableX() const;

  // Widgets, for the layout object and for looking at the view.
  engine::Node* root() const { return _root.get(); }
  engine::ImageView* background() const { return _bg.get(); }
  engine::ImageView* onePieceTable() const { return _table.get(); }
  engine::ImageView* threePieceTable() const { return _table_old.get(); }
  engine::ImageView* leftTable() const { return _left_table_bg.get(); }
  engine::ImageView* middleTable() const { return _mid_table_bg.get(); }
  engine::ImageView* rightTable() const { return _right_table_bg.get(); }
  engine::ImageView* clock() const { return _clock.get(); }
  engine::ImageView* glyph(int position) const;
  engine::ImageView* highlight(int position) const;
  engine::ImageView* light(int position) const;
  engine::LabelBMFont* timeLabel() const { return _time_label.get(); }
  double timeLeft() const { return _countdown.time; }
  bool countdownRunning() const { return _countdown.running; }

 private:
  void loadTableImages(const std::string& folder);
  void stopTick();

  engine::Size _visible;
  engine::NodePtr _root;
  engine::ImageViewPtr _bg, _table_old, _table, _left_table_bg, _mid_table_bg, _right_table_bg;
  engine::ImageViewPtr _left_mask, _right_mask, _clock, _dial;
  engine::LabelBMFontPtr _time_label;
  // By UserIndex 1..4; index 0 unused.
  std::array<engine::ImageViewPtr, 5> _glyph{}, _highlight{}, _light{};
  table_countdown _countdown;
  std::function<void()> _time_up;
};

// The loaded client's one table view (RuntimeError when no client is loaded).
table_3d_layout& get_table_3d_layout();

}  // namespace client
