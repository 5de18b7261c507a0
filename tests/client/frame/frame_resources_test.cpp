// Every picture the frame's windows and seat widgets can ask for is drawn: with each window opened
// in its states, no image, button, bar or sprite anywhere in the scene names a frame or file that is
// missing or that has no picture (which the renderer would draw as a box with its name).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sprite_frame_cache.h"
#include "engine/image_view.h"
#include "engine/layout.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_resources.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "tests/client/frame/frame_window_walk.h"

namespace client::testing {
namespace {

// A picture as the renderer finds it: drawn, or the name of what it would draw as a box.
void check(const engine::PictureBox& box, std::set<std::string>& boxes) {
  if (box.name().empty()) return;  // none asked for
  if (!box.frame() || !box.frame()->has_picture()) boxes.insert(box.name());
}

void collect(const engine::Node& n, std::set<std::string>& boxes) {
  if (const auto* b = dynamic_cast<const engine::Button*>(&n)) {
    for (auto s : {engine::Button::State::normal, engine::Button::State::pressed, engine::Button::State::disabled}) {
      check(b->picture(s), boxes);
    }
  } else if (const auto* bar = dynamic_cast<const engine::LoadingBar*>(&n)) {
    check(bar->picture(), boxes);
  } else if (const auto* image = dynamic_cast<const engine::ImageView*>(&n)) {
    check(image->picture(), boxes);
  } else if (const auto* layout = dynamic_cast<const engine::Layout*>(&n)) {
    check(layout->background_image(), boxes);
  } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) {
    if (!sprite->picture_name().empty() && (!sprite->sprite_frame() || !sprite->sprite_frame()->has_picture())) {
      boxes.insert(sprite->picture_name());
    }
  }
  for (const auto& c : n.children()) collect(*c, boxes);
}

class FrameResources : public FrameWalkTest {
 protected:
  std::set<std::string> boxes() {
    std::set<std::string> out;
    collect(*engine::director().running_scene(), out);
    return out;
  }
};

TEST_F(FrameResources, EveryPictureOfTheWindowsAndSeatWidgetsIsDrawn) {
  std::set<std::string> found;
  auto look = [&] {
    h.advance(0.3);
    for (const auto& b : boxes()) found.insert(b);
  };
  open_every_window(look);

  std::string all;
  for (const auto& f : found) all += "\n  " + f;
  EXPECT_TRUE(found.empty()) << found.size() << " pictures not drawn:" << all;
}

// Every frame the frame's atlases list has its picture on the atlas's sheet.
TEST_F(FrameResources, EveryFrameOfTheFrameAtlasesIsDrawnOnItsSheet) {
  std::vector<std::string> atlases = frame_atlases();
  atlases.push_back(kRedpackAtlas);
  std::set<std::string> undrawn;
  size_t frames = 0;
  for (const auto& atlas : atlases) {
    const Json doc = engine::json::parse(engine::FileUtils::instance().get_string_from_file(atlas), atlas);
    for (const auto& [name, f] : engine::json::need_object(doc, "frames").items()) {
      ++frames;
      auto frame = engine::SpriteFrameCache::instance().get_sprite_frame(name);
      if (!frame || !frame->has_picture()) undrawn.insert(atlas + ": " + name);
    }
  }
  EXPECT_GT(frames, 150u);
  std::string all;
  for (const auto& u : undrawn) all += "\n  " + u;
  EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " frames without a picture:" << all;
}

}  // namespace
}  // namespace client::testing
