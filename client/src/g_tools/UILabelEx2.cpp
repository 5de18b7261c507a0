/*
 * Wraps the text at the label's current system font size, so the font must be set first.
 */
#include "client/src/g_tools/UILabelEx2.h"

#include "engine/text_metrics.h"

namespace client {

std::shared_ptr<UILabelEx2> UILabelEx2::create() { return std::make_shared<UILabelEx2>(); }

void UILabelEx2::setTextEx(const std::string& text, double width) {
  set_string(engine::text::fit_text(text, system_font_size(), width, true));
}

}  // namespace client
