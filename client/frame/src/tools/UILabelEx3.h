#pragma once
// `UILabelEx3`: the frame's system-font label that fits its text to a width, by wrapping it onto
// lines (player hints and reports) or by cutting it and ending it with "..." (player names).
#include <memory>
#include <string>

#include "engine/label.h"

namespace client {

class UILabelEx3 : public engine::Label {
 public:
  static constexpr int MODE_WRAP = 1;
  static constexpr int MODE_CUT = 2;

  static std::shared_ptr<UILabelEx3> create();
  // Mode 1 wraps; any other mode cuts with "...". Breaks and cuts fall between whole characters.
  void setTextEx(const std::string& text, double width, int mode = MODE_CUT);
};

}  // namespace client
