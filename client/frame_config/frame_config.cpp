/*
 * Holds the game's fixed tables and two name lookups. The tables are function-local statics, built
 * at the first call and handed out by const reference, so a caller reads the shared object and
 * cannot change it. The lookups return string literals, which nobody has to free.
 */
#include "client/frame_config/frame_config.h"

#include "client/frame/src/frame_config.h"

namespace client {

const engine::Json& Frame_Game_Score_Level() {
  static const engine::Json levels = engine::Json::array();
  return levels;
}

const Frame_Config_Win_Data& Frame_Config_Win() {
  // Fields go by position: game id, background count, rows. The count is written by hand, so
  // adding or dropping a row means changing the 3 too.
  static const Frame_Config_Win_Data config{
      228,
      3,
      {
          {1, "frame_config/frame_bg/game_bg_pvw_1.jpg", "frame_config/frame_bg/game_bg_1.jpg"},
          {2, "frame_config/frame_bg/game_bg_pvw_2.png", "frame_config/frame_bg/game_bg_2.png"},
          {3, "frame_config/frame_bg/game_bg_pvw_3.jpg", "frame_config/frame_bg/game_bg_3.jpg"},
      },
  };
  return config;
}

// The games offered after this one are a deployment's choice; the weights are the hall's.
const std::vector<Frame_Exit_Guide_Row>& Frame_Exit_Guide() {
  // The weights add up to 100, so 205 holds 30 of 100; changing one weight shifts the share of the
  // others.
  static const std::vector<Frame_Exit_Guide_Row> rows = {
      {201, 5}, {202, 20}, {203, 5}, {204, 5}, {205, 30}, {206, 10}, {207, 15}, {208, 5}, {209, 5},
  };
  return rows;
}

const char* FRAME_USER_PROP_NAME(int64_t prop_id) {
  switch (prop_id) {
    case FRAME_USER_PROP_ID::gold: return "金币";
    case FRAME_USER_PROP_ID::ingot: return "元宝";
    case FRAME_USER_PROP_ID::kick_ticket: return "踢人卡";
    case FRAME_USER_PROP_ID::amulet: return "护身符";
    case FRAME_USER_PROP_ID::double_card: return "双倍卡";
    case FRAME_USER_PROP_ID::score_clear_card: return "负分清零卡";
    case FRAME_USER_PROP_ID::relief_crad: return "救济卡";
    case FRAME_USER_PROP_ID::relief_crad_pro: return "高级救济卡";
    case FRAME_USER_PROP_ID::gift_card: return "礼物券";
    case FRAME_USER_PROP_ID::egg: return "鸡蛋";
    case FRAME_USER_PROP_ID::brick: return "砖头";
    case FRAME_USER_PROP_ID::bomb: return "炸弹";
    case FRAME_USER_PROP_ID::flower: return "鲜花";
    case FRAME_USER_PROP_ID::thumb: return "点赞";
    // An unknown id gives null, so test the result before making a std::string of it.
    default: return nullptr;
  }
}

const char* FRAME_GAME_ID_NAME(int64_t game_id) {
  switch (game_id) {
    case 228: return "麻将";
    case 201: return "斗地主";
    case 202: return "跑得快";
    case 203: return "升级";
    case 204: return "象棋";
    case 205: return "捕鱼";
    case 206: return "掼蛋";
    case 207: return "二人麻将";
    case 208: return "五子棋";
    case 209: return "桥牌";
    // The exit guide's ids, 201 to 209, all have a case above; a new guide row without one gets
    // null here.
    default: return nullptr;
  }
}

}  // namespace client
