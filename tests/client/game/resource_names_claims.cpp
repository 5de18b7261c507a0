/*
 * Builds the list of sprite frames, image files and bitmap fonts for the settlement window, the
 * winning-tiles panel and the card record, and returns it by value. Fixed names are written out,
 * numbered ones are generated, and the armature list stays empty.
 */
#include <string>

#include "tests/client/game/resource_names.h"

namespace client::testing {

ResourceNames claims_resource_names() {
  ResourceNames n;
  n.frames = {
      // the settlement window
      "result_liuju.png", "result_fail.png", "result_draw.png", "head_frame.png", "progress_bg_draw.png",
      "progress_bg_win.png", "progress_bg_fail.png", "progress_bar.png", "fan.png", "btn_changetable2.png",
      "btn_back.png", "btn_again.png", "btn_grade.png", "score_level_1.png",
      // its rows
      "useritem_self.png", "result_zhuang.png", "228_broke.png", "228_top_win.png", "228_hing_bg_up.png", "line.png",
      // the winning-tiles panel
      "ting_bg.png", "ting_bg2.png", "ting_hu.png", "ting_line.png", "auto_hu_1.png", "auto_hu_2.png",
      "auto_hu_3.png",
      // the card record
      "bg_black.png", "dlg_card_record.png", "btn_close_dlg.png", "logo_free.png", "card_count.png", "card_mask.png"};
  // The status marks and win kinds the server numbers.
  for (int k = 1; k <= 6; ++k) n.frames.push_back("status" + std::to_string(k) + ".png");
  // Both bounds are inclusive, giving hutype1.png to hutype12.png. These loops append, so they
  // must stay after the assignment to frames, which replaces the whole list.
  for (int k = 1; k <= 12; ++k) n.frames.push_back("hutype" + std::to_string(k) + ".png");
  // Files and fonts carry their path, unlike the bare frame names above.
  n.files = {"resources/result_bg_draw.png", "resources/result_bg_win.png", "resources/result_bg_fail.png"};
  n.fonts = {"resources/number_gold/kotr_yjb.fnt", "resources/number_gold/kotr_sjb.fnt",
             "resources/number_gold/kotr-jsls.fnt"};
  return n;
}

}  // namespace client::testing
