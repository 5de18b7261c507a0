#pragma once
// Placeholder art of the table scene: its plates, labels and head-up display, the table buttons,
// the seat panels, the menu, the help window and the first-run hint, and the armature files the
// table scene loads.
#include <string>

#include "tools/game_art/game_art.h"

namespace game_art {

inline Art scene_art() {
  Art art;
  AtlasFrames table{"resources/table.plist", {}};
  auto add = [&table](std::string name, int w, int h, std::string caption = "") {
    table.frames.push_back({std::move(name), w, h, std::move(caption)});
  };
  // Plates, hints and counters of the table.
  add("room_id_bg.png", 260, 40);
  add("dismiss_hint.png", 420, 50, "解散提示");
  add("trust_hint.png", 300, 36, "托管中");
  add("228_hint_fen_zhang.png", 360, 60, "分张");
  add("228_hint_banker_out.png", 360, 50, "请庄家出牌");
  add("hint_for_count.png", 260, 60, "剩余");
  add("wait_for_other.png", 300, 44, "等待其他玩家");
  add("left_count_bg.png", 96, 44);
  add("count.png", 30, 30, "局");
  add("tips_bg.png", 230, 60);
  add("left_card_bg.png", 90, 64);
  add("left_card.png", 70, 24, "剩余");
  add("time_bg.png", 110, 46);
  add("signal.png", 24, 20, "4G");
  add("wifi.png", 24, 20, "W");
  add("battary.png", 40, 20);
  add("battary_1.png", 32, 14);
  add("caishen_bg.png", 70, 91, "金");
  add("228_red_point.png", 18, 18);
  add("228_task.png", 60, 60, "任务");
  add("228_loot.png", 60, 60, "兑换");
  add("228_ls_btn.png", 60, 60, "连胜");
  // Table buttons.
  add("btn_ready.png", 200, 76, "准备");
  add("btn_already.png", 200, 76, "已准备");
  add("btn_return.png", 60, 60, "返回");
  add("img_open.png", 64, 64, "菜单");
  add("img_close.png", 64, 64, "收起");
  add("btn_config.png", 60, 60, "设置");
  // The chat, card-record and winning-tiles buttons stand 60 apart at the lower right (the
  // winning-tiles button scaled 0.88): small enough to stand apart, and low enough to stay under
  // the claim bar.
  add("btn_chat.png", 52, 52, "聊天");
  add("btn_voice.png", 64, 64, "语音");
  add("btn_again.png", 200, 76, "继续");
  add("btn_dissolve.png", 200, 76, "解散");
  add("btn_copy.png", 200, 76, "复制");
  add("btn_invite.png", 200, 76, "邀请");
  add("btn_grade.png", 200, 76, "战绩");
  add("btn_changetable.png", 200, 76, "换桌");
  add("btn_out.png", 200, 76, "退出");
  add("btn_no_trust.png", 200, 70, "取消托管");
  add("btn_rule.png", 60, 60, "规则");
  add("btn_menu_dissolve.png", 60, 60, "解散");
  add("btn_voice_1.png", 64, 64, "说话");
  add("btn_ting.png", 58, 58, "听");
  add("btn_sgrade.png", 58, 58, "结算");
  add("btn_open_jpq.png", 52, 52, "记牌");
  // Seat panels.
  add("changeSeat.png", 90, 90, "换座");
  // The gold plate is tall enough to hold the gold amount, which stands above its anchor, and
  // narrow enough that the own panel stays clear of the own hand's first tile on a 4:3 screen;
  // the flower counter's plate is low enough to stay under the amount, the count hanging from it,
  // and with its count narrow enough to stay clear of the own first meld on a 4:3 screen.
  add("user_head_gold_bg.png", 70, 40);
  add("finish.png", 80, 80);
  add("hua_bg.png", 44, 16);
  add("banker.png", 36, 36, "庄");
  add("out_line.png", 50, 24, "离线");
  for (int n = 1; n <= 7; ++n) add("leave" + std::to_string(n) + ".png", 90, 90, "离" + std::to_string(n));
  // Menu.
  add("bg_menu.png", 340, 118);
  add("btn_open_setbg.png", 60, 60, "背景");
  // Help window and first-run hint.
  add("img_rule.png", 200, 44, "游戏规则");
  add("btn_rule_game1.png", 180, 56, "玩法");
  add("btn_rule_game2.png", 180, 56, "玩法·选");
  add("btn_rule_level1.png", 180, 56, "番型");
  add("btn_rule_level2.png", 180, 56, "番型·选");
  add("228_hand.png", 70, 80, "☞");
  art.atlases.push_back(std::move(table));

  // The dim backdrop of the game's dialogs, stretched as a nine-slice image.
  art.atlases.push_back({"resources/dialog.plist", {{"bg_black.png", 24, 24, ""}}});
  art.atlases.push_back({"resources/score_level.plist", {{"score_level_1.png", 40, 40, "级1"}}});
  AtlasFrames background{"resources/background.plist", {}};
  for (int n = 1; n <= 8; ++n) {
    background.frames.push_back({"logo_" + std::to_string(n) + ".png", 240, 40, "Velmar麻将 · " + std::to_string(n)});
  }
  for (int n = 6; n <= 8; ++n) {
    background.frames.push_back({"decorate_" + std::to_string(n) + ".png", 600, 300, "节日装饰" + std::to_string(n)});
  }
  art.atlases.push_back(std::move(background));

  art.images = {
      {"resources/trust_bg.png", 186, 186, ""},
      {"resources/Help_bg.png", 880, 600, ""},
      {"resources/help1.png", 740, 360, "玩法一"},
      {"resources/help2.png", 740, 360, "玩法二"},
      {"resources/help3.png", 740, 360, "番型一"},
      {"resources/help4.png", 740, 360, "番型二"},
      {"resources/228_new_player_hint_1.png", 300, 90, "点这里打开菜单"},
      {"resources/228_new_player_hint_2.png", 300, 90, "这里是剩余牌数"},
  };
  art.fonts = {
      {"resources/number_gold/number_velmarmajiang_tishi.fnt", kDigits},
      {"resources/number_gold/num_syjs.fnt", kDigits},
      {"resources/number_gold/kotr_syzs.fnt", kDigits},
      {"resources/number_gold/number_velmarmajiang_hua.fnt", kDigits, 24},
  };

  // The armature files the table scene loads; their movements in the order they are played by,
  // each showing a picture of its own.
  const std::string atlas = "resources/table.plist";
  auto armature = [&atlas](std::string file, std::string name, std::vector<std::pair<std::string, std::string>> moves,
                           int w, int h, bool loop) {
    game_art::Armature a{"resources/armature/" + file, name, {}, atlas, {}};
    for (const auto& [movement, caption] : moves) {
      a.movements.push_back({movement, 1.5, loop, static_cast<int>(a.displays.size())});
      a.displays.push_back({name + "_" + movement + ".png", w, h, caption});
    }
    return a;
  };
  std::vector<std::pair<std::string, std::string>> faces;
  for (int die = 1; die <= 2; ++die) {
    for (int face = 1; face <= 6; ++face) faces.push_back({"die" + std::to_string(die) + "_" + std::to_string(face), std::to_string(face)});
  }
  art.armatures = {
      armature("dh_zbz.ExportJson", "dh_zbz", {{"ready", "已准备"}}, 110, 44, true),
      armature("dh_shaizi.ExportJson", "dh_shaizi", faces, 56, 56, false),
      armature("dh_jn_minglou.ExportJson", "dh_jn_minglou", {{"flower_0", "花"}, {"flower", "补花"}}, 120, 60, false),
      armature("dh_mj_hupai.ExportJson", "dh_mj_hupai", {{"hupai", "胡"}}, 120, 60, false),
      armature("mj_velmarmajiang_jiesuan.ExportJson", "mj_velmarmajiang_jiesuan",
               {{"win", "胜利"}, {"lose", "失败"}, {"draw", "平局"}, {"liuju", "流局"}}, 300, 120, false),
      armature("velmarmajiang_animation.ExportJson", "velmarmajiang_animation",
               {{"velmar_kaijin", "开金"}, {"velmar_qiangjin", "抢金"}, {"velmar_lianzhuang", "连庄"}}, 200, 80, false),
      armature("dovrel_donghua_baozha.ExportJson", "dovrel_donghua_baozha",
               {{"dovrel_zhengzaiweining", "正在为您匹配玩家"}}, 360, 60, true),
  };
  // The dice show their faces a little longer than the roll.
  for (auto& m : art.armatures[1].movements) m.seconds = 2.5;
  // The card effects (flower replacement, gold reveal, robbing the gold, consecutive banker)
  // fade out and leave the table as it was.
  for (auto& a : art.armatures) {
    if (a.name != "dh_jn_minglou" && a.name != "velmarmajiang_animation") continue;
    for (auto& m : a.movements) m.fade_out = 0.3;
  }
  return art;
}

}  // namespace game_art
