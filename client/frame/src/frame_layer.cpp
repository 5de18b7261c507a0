#include "frame/src/frame_layer.h"

#include "engine/log.h"

namespace client {

frame_layer::frame_layer() = default;
frame_layer::~frame_layer() = default;

void frame_layer::add_test_win_text(const std::string& text) { engine::log::print(text); }

}  // namespace client
