#pragma once
// `frame_layer`: the one frame object while the client sits at a table. The entry callback `init`
// makes it; every other host callback is forwarded to it.
#include <string>

namespace client {

class frame_layer {
 public:
  frame_layer();
  ~frame_layer();
  frame_layer(const frame_layer&) = delete;
  frame_layer& operator=(const frame_layer&) = delete;

  // Prints the text and appends it to the debug text window when that window is open.
  void add_test_win_text(const std::string& text);
};

}  // namespace client
