#include <string>

#include "tests/client/game/resource_names.h"

namespace client::testing {

ResourceNames extras_resource_names() {
  ResourceNames n;
  // The win-streak challenge.
  n.frames = {"228_ls_btn.png",      "228_ls_tips.png",      "228_ls_windows.png",   "228_ls_add.png",
              "228_ls_gift_bg.png",  "228_ls_jiang.png",     "228_ls_gift_gold.png", "228_ls_gift_quan.png",
              "228_ls_gold_2.png"};
  n.fonts = {"resources/number_gold/majiang-lstz.fnt"};
  // The background chooser and the table it dresses.
  for (const char* frame : {"bg_black.png", "dlg_background.png", "btn_close_dlg.png", "back_cover.png", "back_mask.png",
                            "festival_unlock.png", "festival_ingot.png", "btn_nextbg.png", "select_bg_1.png",
                            "select_bg_2.png"}) {
    n.frames.push_back(frame);
  }
  for (int i = 1; i <= 8; ++i) {
    n.frames.push_back("back_mini_" + std::to_string(i) + ".png");
    n.frames.push_back("logo_" + std::to_string(i) + ".png");
  }
  for (int i = 6; i <= 8; ++i) n.frames.push_back("decorate_" + std::to_string(i) + ".png");
  // The festival offer, for every festival number.
  n.frames.push_back("festival_buy.png");
  for (int i = 4; i <= 8; ++i) {
    n.frames.push_back("festival_bg_" + std::to_string(i) + ".png");
    n.frames.push_back("festival_close_" + std::to_string(i) + ".png");
  }
  // The gift descriptions; the pictures each names are checked against it by the gift tests.
  for (int id = 0; id <= 4; ++id) {
    n.files.push_back("gift/" + std::to_string(id) + "/config.json");
    n.files.push_back("gift/" + std::to_string(id) + "/duration.png");
  }
  return n;
}

}  // namespace client::testing
