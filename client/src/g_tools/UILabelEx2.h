#pragma once
// `UILabelEx2`: the game's system-font label that wraps its text to a width.
#include <memory>
#include <string>

#include "engine/label.h"

namespace client {

class UILabelEx2 : public engine::Label {
 public:
  static std::shared_ptr<UILabelEx2> create();
  // Shows the text wrapped onto lines no wider than `width` (breaks between whole characters).
  void setTextEx(const std::string& text, double width);
};

}  // namespace client
