/*
 * Builds a second set of resource names for tests, in the same structure. Most names are written
 * out here, but the atlas and animation files come from the client's own game_atlases() and
 * game_animations(), so those entries change with the client while the literals must be kept up by
 * hand. Each call returns a fresh value that the caller may change.
 */
#include <string>

#include "tests/client/game/resource_names.h"
#include "client/src/game/game_resources.h"

namespace client::testing {

ResourceNames scene_resource_names() {
  ResourceNames n;
  n.frames = {
      // plates, hints, counters and the clock plate
      "room_id_bg.png", "dismiss_hint.png", "trust_hint.png", "228_hint_fen_zhang.png", "228_hint_banker_out.png",
      "hint_for_count.png", "wait_for_other.png", "count.png", "tips_bg.png", "left_card_bg.png", "left_card.png",
      "time_bg.png", "signal.png", "wifi.png", "battary.png", "battary_1.png", "caishen_bg.png", "btn_open_jpq.png",
      "228_red_point.png", "228_task.png", "228_loot.png", "228_ls_btn.png",
      // the table buttons' images
      "left_count_bg.png", "btn_ready.png", "btn_already.png", "btn_return.png", "img_open.png", "img_close.png",
      "btn_config.png", "btn_chat.png", "btn_voice.png", "btn_again.png", "btn_dissolve.png", "btn_copy.png",
      "btn_invite.png", "btn_grade.png", "btn_changetable.png", "btn_out.png", "btn_no_trust.png", "btn_rule.png",
      "btn_menu_dissolve.png", "btn_voice_1.png", "btn_ting.png", "btn_sgrade.png",
      // seat panels
      "changeSeat.png", "user_head_gold_bg.png", "finish.png", "hua_bg.png", "banker.png", "out_line.png",
      "score_level_1.png",
      // menu, help window, first-run hint
      "bg_menu.png", "btn_open_setbg.png", "bg_black.png", "img_rule.png", "btn_rule_game1.png", "btn_rule_game2.png",
      "btn_rule_level1.png", "btn_rule_level2.png", "228_hand.png",
      // the table's logo and its first decoration
      "decorate_6.png"};
  // The braced assignment above replaces the whole list, so the numbered series can only be
  // appended after it. The counter is n_ because n is the result itself. This adds leave1.png to
  // leave7.png.
  for (int n_ = 1; n_ <= 7; ++n_) n.frames.push_back("leave" + std::to_string(n_) + ".png");
  for (int n_ = 1; n_ <= 8; ++n_) n.frames.push_back("logo_" + std::to_string(n_) + ".png");
  n.files = {"resources/trust_bg.png", "resources/Help_bg.png", "resources/228_new_player_hint_1.png",
             "resources/228_new_player_hint_2.png"};
  // Adds help1.png to help4.png, again after the assignment that would otherwise drop them.
  for (int n_ = 1; n_ <= 4; ++n_) n.files.push_back("resources/help" + std::to_string(n_) + ".png");
  // Atlases and animations join the plain files, so a new entry in either client table is listed
  // without an edit here.
  for (const auto& atlas : game_atlases()) n.files.push_back(atlas);
  for (const auto& armature : game_animations()) n.files.push_back(armature);
  n.fonts = {"resources/number_gold/number_velmarmajiang_tishi.fnt", "resources/number_gold/num_syjs.fnt",
             "resources/number_gold/kotr_syzs.fnt", "resources/number_gold/number_velmarmajiang_hua.fnt"};
  n.armatures = {{"dh_zbz", {}, 1},
                 {"dh_shaizi", {}, 12},
                 {"dovrel_donghua_baozha", {"dovrel_zhengzaiweining"}, 0},
                 {"mj_velmarmajiang_jiesuan", {}, 0}};
  return n;
}

}  // namespace client::testing
