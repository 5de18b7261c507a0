/*
 * Fits a label's text to a width at the font size it has during the call, so set the size first.
 */
#include "client/frame/src/tools/UILabelEx3.h"

#include "engine/text_metrics.h"

namespace client {

std::shared_ptr<UILabelEx3> UILabelEx3::create() { return std::make_shared<UILabelEx3>(); }

void UILabelEx3::setTextEx(const std::string& text, double width, int mode) {
  set_string(engine::text::fit_text(text, system_font_size(), width, mode == MODE_WRAP));
}

}  // namespace client
