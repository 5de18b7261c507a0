// Pictures of the frame's popups over the table: the dim backdrop covers the whole screen and the
// panel sits at its centre. The pictures are written to a folder of the process's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_config_win.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_lose_compensate.h"
#include "client/frame/src/uilayer/frame_relief_hint.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

namespace fs = std::filesystem;

class FrameWindowsPicture : public FrameSimTest {
 protected:
  // Draws the running scene, writes it under `name` and returns the canvas.
  engine::render::Canvas picture(const std::string& name) {
    h.advance(0.2);
    engine::render::Canvas canvas({1334, 750});
    canvas.draw(*engine::director().running_scene());
    const fs::path folder = fs::temp_directory_path() / ("tc_frame_windows_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    canvas.write_png((folder / name).string());
    return canvas;
  }
  // The backdrop's dimming over the transparent canvas, at the corners and between them.
  static void expect_dimmed(const engine::render::Canvas& canvas) {
    for (auto [x, y] : {std::pair{1, 1}, std::pair{1332, 748}, std::pair{1, 748}, std::pair{1332, 1}}) {
      const auto p = canvas.pixel(x, y);
      EXPECT_NEAR(p.a, 150, 2) << x << "," << y;
      EXPECT_EQ(p.r + p.g + p.b, 0) << x << "," << y;
    }
  }
};

TEST_F(FrameWindowsPicture, PopupsDimTheScreenAroundTheirCentredPanel) {
  get_frame_tools().open_hint_win(Json{{"str_con", "当前正在游戏中，是否返回大厅？"}, {"type", 1}});
  auto hint = picture("hint.png");
  expect_dimmed(hint);
  // The panel's fill at the screen's centre, above its content line.
  const auto centre = hint.pixel(667, 300);
  EXPECT_EQ(centre.a, 255);
  EXPECT_GT(centre.r, 150);
  frame().hint_win()->show_window(false, false);

  get_frame_tools().open_config_win(2);
  expect_dimmed(picture("config.png"));
  windows().config_win()->show_window(false, false);

  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  message(10022, R"({"key":"k","cost":[{"id":2,"cnt":60}],"reward":[{"id":1,"cnt":-3000}],"timesleft":2})");
  expect_dimmed(picture("compensate.png"));
  windows().lose_compensate()->show_window(false, false);

  message(10013, R"({"award":{"threshold":5000,"total":3,"times":1}})");
  message(10015, R"({"flag":0,"type":1})");
  expect_dimmed(picture("relief.png"));
}

}  // namespace
}  // namespace client::testing
