#pragma once
// Placeholder art of the claims and the settlement: the settlement window, the winning-tile hints
// and the card record.
#include <string>

#include "tools/game_art/game_art.h"

namespace game_art {

inline Art claims_art() {
  Art art;

  // The settlement window and its rows.
  AtlasFrames finish{"resources/finish.plist", {}};
  auto add = [&finish](std::string name, int w, int h, std::string caption = "") {
    finish.frames.push_back({std::move(name), w, h, std::move(caption)});
  };
  add("result_liuju.png", 480, 180, "流局");
  add("result_fail.png", 300, 90, "失败");
  add("result_draw.png", 300, 90, "平局");
  add("head_frame.png", 84, 84, " ");
  add("progress_bg_draw.png", 200, 22);
  add("progress_bg_win.png", 200, 22);
  add("progress_bg_fail.png", 200, 22);
  add("progress_bar.png", 192, 14, " ");
  // The rows and the fan panel share the result panel right of the task panel's column: the
  // rows narrow, their marks and badges small, the fan panel beside them.
  add("fan.png", 140, 250, " ");
  add("useritem_self.png", 535, 58, " ");
  add("result_zhuang.png", 36, 36, "庄");
  for (int n = 1; n <= 6; ++n) add("status" + std::to_string(n) + ".png", 72, 36, "标记" + std::to_string(n));
  add("228_broke.png", 48, 36, "破产");
  add("228_top_win.png", 48, 36, "封顶");
  add("228_hing_bg_up.png", 340, 44);
  add("line.png", 535, 2, " ");
  for (int n = 1; n <= 12; ++n) add("hutype" + std::to_string(n) + ".png", 150, 90, "胡型" + std::to_string(n));
  add("btn_changetable2.png", 200, 76, "换桌");
  add("btn_back.png", 60, 60, "返回");
  art.atlases.push_back(std::move(finish));

  // The winning-tiles panel and the card record, on the table's atlas.
  art.atlases.push_back({"resources/table.plist",
                         {{"ting_bg.png", 140, 130, ""},
                          {"ting_bg2.png", 2, 2, ""},
                          {"ting_hu.png", 60, 108, "胡"},
                          {"ting_line.png", 2, 10, ""},
                          {"auto_hu_1.png", 24, 24, " "},
                          {"auto_hu_2.png", 22, 22, "√"},
                          {"auto_hu_3.png", 80, 26, "自动胡牌"},
                          {"dlg_card_record.png", 720, 540, " "},
                          {"btn_close_dlg.png", 52, 52, "×"},
                          {"logo_free.png", 130, 50, "记牌器"},
                          {"card_count.png", 46, 24, " "},
                          {"card_mask.png", 64, 94, ""}}});

  art.images = {
      {"resources/result_bg_draw.png", 980, 540, ""},
      {"resources/result_bg_win.png", 980, 540, ""},
      {"resources/result_bg_fail.png", 980, 540, ""},
  };
  art.fonts = {
      {"resources/number_gold/kotr_yjb.fnt", kDigits, 24},
      {"resources/number_gold/kotr_sjb.fnt", kDigits, 24},
      {"resources/number_gold/kotr-jsls.fnt", "0123456789连胜利"},
  };
  return art;
}

}  // namespace game_art
