#pragma once
// Placeholder art of the gifts, the win streak and the table backgrounds: the gift flights, the
// win-streak challenge, the background chooser and the festival offer.
#include <string>

#include "engine/json.h"
#include "tools/game_art/game_art.h"

namespace game_art {

// One gift's look: its description "gift/<id>/config.json" and the pictures it names.
struct GiftLook {
  std::string name;
  int size = 0, end_size = 0;
  double move_time = 0.5;
  int rotation = 0;
  double turns = 0;
  int start_count = 0, end_count = 0;
};

inline const std::vector<GiftLook>& gift_looks() {
  static const std::vector<GiftLook> looks = {
      {"鸡蛋", 80, 140, 0.5, 1, 2, 3, 5},
      {"鲜花", 80, 150, 0.6, 0, 0, 3, 6},
      {"炸弹", 80, 160, 0.5, 1, 1, 2, 6},
      {"啤酒", 80, 140, 0.6, 0, 0, 2, 5},
      {"点赞", 80, 140, 0.5, 0, 0, 2, 4},
  };
  return looks;
}

inline Art extras_art() {
  Art art;
  // A caption of one blank: a plain plate, without its name written on it.
  const std::string kPlain = " ";

  // Gifts 0 to 4: the flight picture, the start and closing frames, and the description.
  for (size_t id = 0; id < gift_looks().size(); ++id) {
    const GiftLook& g = gift_looks()[id];
    const std::string dir = "gift/" + std::to_string(id) + "/";
    art.images.push_back({dir + "duration.png", g.size, g.size, g.name});
    for (int n = 1; n <= g.start_count; ++n) {
      art.images.push_back({dir + "start" + std::to_string(n) + ".png", g.size, g.size, g.name + "起" + std::to_string(n)});
    }
    for (int n = 1; n <= g.end_count; ++n) {
      art.images.push_back({dir + "end" + std::to_string(n) + ".png", g.end_size, g.end_size, g.name + std::to_string(n)});
    }
    const engine::Json config = {
        {"start_width", g.size}, {"start_height", g.size}, {"start_count", g.start_count}, {"start_time", 0.3},
        {"move_width", g.size},  {"move_height", g.size},  {"move_time", g.move_time},     {"move_rotation", g.rotation},
        {"move_turn", g.turns},  {"end_width", g.end_size}, {"end_height", g.end_size},    {"end_count", g.end_count},
        {"end_time", 0.1 * g.end_count},
    };
    art.data.push_back({dir + "config.json", config.dump(1) + "\n"});
  }

  // The win-streak challenge: its tip bubble, progress window, reward items and coins.
  art.atlases.push_back({"resources/table.plist",
                         {{"228_ls_tips.png", 260, 48, kPlain},
                          {"228_ls_windows.png", 340, 140, kPlain},
                          {"228_ls_add.png", 24, 24, "+"},
                          {"228_ls_gift_bg.png", 76, 76, ""},
                          {"228_ls_jiang.png", 28, 28, "奖"},
                          {"228_ls_gift_gold.png", 40, 40, "金币"},
                          {"228_ls_gift_quan.png", 40, 40, "奖券"},
                          {"228_ls_gold_2.png", 120, 120, "金"}}});
  art.fonts.push_back({"resources/number_gold/majiang-lstz.fnt", "0123456789/+x()连胜挑战金币奖券", 20});

  // The background chooser.
  AtlasFrames chooser{"resources/background.plist",
                      {{"dlg_background.png", 680, 400, kPlain},
                       {"btn_close_dlg.png", 56, 56, "关"},
                       {"back_cover.png", 376, 204, kPlain},
                       {"back_mask.png", 360, 196, kPlain},
                       {"festival_unlock.png", 70, 70, "锁"},
                       {"festival_ingot.png", 170, 44, "10元宝解锁"},
                       {"btn_nextbg.png", 56, 90, ">"},
                       {"select_bg_1.png", 36, 36, ""},
                       {"select_bg_2.png", 36, 36, "√"}}};
  static const char* const names[] = {"默认", "城市山景", "夏日海滨", "玉兔送福", "欢度国庆", "冬日圣诞", "跨年迎新", "虎年贺岁"};
  for (int n = 1; n <= 8; ++n) chooser.frames.push_back({"back_mini_" + std::to_string(n) + ".png", 360, 196, names[n - 1]});
  art.atlases.push_back(std::move(chooser));

  // The festival offer, one look per festival skin.
  AtlasFrames festival{"resources/festival_bg.plist", {{"festival_buy.png", 220, 64, "10元宝购买"}}};
  for (int n = 4; n <= 8; ++n) {
    festival.frames.push_back({"festival_bg_" + std::to_string(n) + ".png", 720, 440, names[n - 1]});
    festival.frames.push_back({"festival_close_" + std::to_string(n) + ".png", 56, 56, "关"});
  }
  art.atlases.push_back(std::move(festival));
  return art;
}

}  // namespace game_art
