#pragma once
// The names of the frame's resources: what the frame object loads at start-up and removes at
// tear-down, and what the placeholder generator writes. Header-only, so the generator can use it.
#include <string>
#include <vector>

namespace client {

// The frame's sprite-frame atlases, loaded at start-up and removed at tear-down under the same names.
inline const std::vector<std::string>& frame_atlases() {
  static const std::vector<std::string> atlases = {
      "frame/image/frame_config_win/frame_config_win.plist",
      "frame/image/frame_hint_win/frame_hint.plist",
      "frame/image/frame_user_info_win/frame_user_info.plist",
      "frame/image/frame_report_win/frame_report.plist",
      "frame/image/frame_task_win/frame_task.plist",
      "frame/image/frame_chat_win/frame_chat.plist",
      "frame/image/frame_exit_win/frame_exit_win.plist",
      "frame/image/frame_exit_win/frame_exit_guide.plist",
      "frame/image/frame_broke_win/frame_broke.plist",
      "frame/image/frame_chat_win/frame_emotion.plist",
      "frame/image/frame_finish_base/frame_taifei.plist",
      "frame/image/frame_relief_hint/frame_relief_hint.plist",
      "frame/image/frame_chat_win/frame_emotion_noble.plist",
      "frame/image/frame_lose_compensate/frame_lose_compensate.plist",
  };
  return atlases;
}

// The skeletal animations: the 31 chat emotions, the noble emotions, the gift hits, the broke
// animation and the red-packet animation.
inline const std::vector<std::string>& frame_animations() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> list;
    for (int i = 1; i <= 31; ++i) {
      std::string number = (i < 10 ? "0" : "") + std::to_string(i);
      list.push_back("frame/emotion/biaoqingdhxz" + number + ".ExportJson");
    }
    list.push_back("frame/emotion/guizu.ExportJson");
    list.push_back("frame/hudongbiaoqing/hudong.ExportJson");
    list.push_back("frame/image/frame_lose_compensate/hall_pochan/hall_pochan.ExportJson");
    list.push_back("frame/ani_redpackage/hall_hongbao.json");
    return list;
  }();
  return files;
}

// The red-packet animation shows nothing unless its own atlas is loaded with it.
inline constexpr const char* kRedpackAtlas = "frame/ani_redpackage/hall_hongbao0.plist";

}  // namespace client
