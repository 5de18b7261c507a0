#pragma once
// `out_hint_layer`: the suggested-discard panel. A tap on it discards the suggested tile
// (SUB_C_OUTCARD), a tap on the strip under it closes the suggestion (SUB_C_OUT_HINT_CLOSE).
#include <memory>

#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class out_hint_layer : public engine::Widget {
 public:
  // The panel, hidden, with no suggestion.
  static std::shared_ptr<out_hint_layer> create(VisibleSize size);
  void set_hint_card(int tile);
  void hide_hint();
  int out_card() const { return _out_card; }

 private:
  int _out_card = 0;
};

}  // namespace client
