/*
 * Checks how game messages are decoded, refused, encoded and looked up by name or id. A shared
 * constant table gives one valid payload for each handled server message, and the table-driven
 * tests break copies of it: they drop a key, null it, change its type, set a listed bad value or
 * mutate it at random. Those loops visit the keys present in the payload, so a key left out of a
 * row goes untested there. The later tests cover what one payload cannot show, such as fields
 * needed only under a condition, defaults, raw GBK bytes and the client's own messages. The tests
 * share nothing but that table and can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/json.h"
#include "client/src/game/game_protocol.h"

using engine::Json;
using engine::RuntimeError;
using namespace client;

namespace {

// One handled server message: a valid payload, the keys it may leave out, the values it must refuse
// (a JSON pointer and a bad value), and what the valid payload decodes to.
struct Case {
  MessageType id;
  const char* payload;
  // Holds top-level keys only. A listed key must be accepted when it is absent and when it is
  // null; a key not listed must be refused in both states. A key that may be missing inside a list
  // entry does not belong here.
  std::set<std::string> optional;
  // Each pair is applied alone to a fresh copy of the payload. "/cards/1" replaces one entry and
  // "/cards" the whole list, so a row can test a tile's value and a list's length separately.
  std::vector<std::pair<const char*, Json>> refused;
  // Receives the parsed payload, decodes it and compares the fields. It returns void, which is
  // what lets the lambdas use ASSERT before they index a list.
  std::function<void(const Json&)> expect;
};

const std::vector<Case>& cases() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // references and pointers to its rows stay valid across tests.
  static const std::vector<Case> all = {
      {MessageType::SUB_S_CHECK_VERSION, R"({"result":1})", {"result"}, {},
       [](const Json& j) { EXPECT_EQ(S_CheckVersion::decode(j).result, 1); }},
      {MessageType::SUB_S_GAME_START, R"({})", {}, {}, [](const Json& j) { S_GameStart::decode(j); }},
      {MessageType::SUB_S_OUT_CARD, R"({"chair":3,"card":58,"reout":true})", {"reout"},
       {{"/chair", 4}, {"/chair", -1}, {"/card", 0}, {"/card", 48}, {"/card", 20}},
       [](const Json& j) {
         // The bad tiles 20 and 48 lie between the accepted tiles 11 and 58, so a plain check of
         // the lowest and highest tile would not pass this row. The set of tiles has gaps, and the
         // decoder must know them.
         auto m = S_OutCard::decode(j);
         EXPECT_EQ(m.chair, 3);
         EXPECT_EQ(m.card, 58);
         EXPECT_TRUE(m.reout);
       }},
      {MessageType::SUB_S_HAND_CARDS, R"({"cards":[11,12,0,47],"card_count":3,"bool_ani":true,"isReconnect":true})",
       {"isReconnect"},
       {{"/card_count", 5}, {"/card_count", -1}, {"/cards/1", 59},
        {"/cards", Json::parse("[11,11,11,11,12,12,12,12,13,13,13,13,14,14,14,14,15,15]")}},
       [](const Json& j) {
         // card_count may be lower than the length of the list, here 3 for four entries, but not
         // higher: 5 is refused. The 0 stays in the decoded list as an entry of its own. The
         // 18-entry list holds valid tiles only, so it is its length that gets it refused.
         auto m = S_HandCards::decode(j);
         EXPECT_EQ(m.cards, (std::vector<int>{11, 12, 0, 47}));
         EXPECT_EQ(m.card_count, 3);
         EXPECT_TRUE(m.bool_ani);
         EXPECT_TRUE(m.isReconnect);
       }},
      {MessageType::SUB_S_OPERATION,
       R"({"card":15,"handle_type":768,"from":7,"to":-2,"gang":[{"type":64,"card":15},{"type":128,"card":23}]})", {},
       {{"/gang/1/card", 0}, {"/gang/0", 5}, {"/card", 60}, {"/handle_type", -1}},
       [](const Json& j) {
         // 768 is 512 + 256, the several-kong bit and the win bit. The 512 bit is what makes the
         // decoder read the gang list. The values 7 and -2 pass because from and to are not held
         // to the chair range 0 to 3, unlike the chair fields of other messages.
         auto m = S_Operation::decode(j);
         EXPECT_EQ(m.card, 15);
         EXPECT_EQ(m.handle_type, HT_MJ_DUOGANG | HT_MJ_HU);
         EXPECT_EQ(m.from, 7);
         EXPECT_EQ(m.to, -2);
         ASSERT_EQ(m.gang.size(), 2u);
         EXPECT_EQ(m.gang[1].type, HT_MJ_ANGANG);
         EXPECT_EQ(m.gang[1].card, 23);
       }},
      {MessageType::SUB_S_GAME_DICE, R"({"dice_num":[6,1],"player":2})", {},
       {{"/dice_num/0", 0}, {"/dice_num/1", 7}, {"/dice_num", Json::parse("[1,2,3]")}, {"/dice_num", Json::parse("[1]")},
        {"/player", 4}},
       [](const Json& j) {
         // Both dice must lie in 1 to 6, and the list needs exactly two entries: one is as wrong
         // as three.
         auto m = S_GameDice::decode(j);
         EXPECT_EQ(m.dice_num, (std::array<int, 2>{6, 1}));
         EXPECT_EQ(m.player, 2);
       }},
      {MessageType::SUB_S_GAME_CONFIG,
       R"({"base_gold":5000000000,"consume":300,"ready":15,"lock_time":30,"ting_da":3,"ting_duo":8,"max_win":900000,
           "ws_day":127,"ws_start":10,"ws_end":22,"ws_max":3})",
       {"ting_da", "ting_duo", "ws_day"}, {{"/ready", -1}, {"/lock_time", -5}},
       [](const Json& j) {
         // 5000000000 is above 4294967295, the largest 32-bit value, so this row fails if
         // base_gold is narrowed on its way through the decoder.
         auto m = S_GameConfig::decode(j);
         EXPECT_EQ(m.base_gold, 5000000000LL);
         EXPECT_EQ(m.consume, 300);
         EXPECT_EQ(m.ready, 15);
         EXPECT_EQ(m.lock_time, 30);
         EXPECT_EQ(m.ting_da, 3);
         EXPECT_EQ(m.ting_duo, 8);
         EXPECT_EQ(m.max_win, 900000);
         EXPECT_EQ(m.ws_day, 127);
         EXPECT_EQ(m.ws_start, 10);
         EXPECT_EQ(m.ws_end, 22);
         EXPECT_EQ(m.ws_max, 3);
       }},
      {MessageType::SUB_S_GAME_CHAT, R"({"message":"hi"})", {}, {},
       [](const Json& j) { EXPECT_EQ(S_GameChat::decode(j).message, "hi"); }},
      {MessageType::SUB_S_GAME_CLOCK, R"({"chair":1,"clock":12})", {}, {{"/chair", 4}, {"/clock", -1}},
       [](const Json& j) {
         auto m = S_GameClock::decode(j);
         EXPECT_EQ(m.chair, 1);
         EXPECT_EQ(m.clock, 12);
       }},
      {MessageType::SUB_S_GAME_FINISH,
       R"({"hand_cards":[[11,12],[],[21,22,23],[41]],"winner":2,"kind":0,"gold":[-100,null,300],
           "name":["a","b"],"status":[0,1,2,3],"banker":1,"gold_status":[0,0,2],"hu_statu":4,"fan":[10,2,null,0,1,3],
           "int_score":12,"hu_type":65536,"heap_cards":[[],[],[{"cards":[25,25,25,25],"type":128}],[]],
           "show_cards":[35,35,21,22,23,35],"king_cards":[0,1]})",
       {"gold", "name", "status", "gold_status", "hu_type"},
       {{"/winner", 4}, {"/winner", -2}, {"/kind", 5}, {"/banker", -1}, {"/hand_cards", Json::parse("[[],[],[]]")},
        {"/hand_cards/0/0", 99}, {"/gold", Json::parse("[1,2,3,4,5]")}, {"/fan", Json::parse("[1,2,3,4,5,6,7]")},
        {"/heap_cards/2/0/cards", Json::parse("[25,25,25,25,25]")}, {"/king_cards/0", 6}, {"/king_cards/1", 0},
        {"/king_cards", Json::parse("[0,1,2,3,4]")}, {"/heap_cards", Json::parse("[[],[]]")}},
       [](const Json& j) {
         // king_cards holds positions in show_cards, not tiles. With six shown tiles the positions
         // are 0 to 5, so 6 is refused, and so is a second 0, because a position may not repeat.
         // hand_cards and heap_cards must have one list for each of the four chairs, while a
         // winner of -2 is refused although -1 is used for a drawn hand.
         auto m = S_GameFinish::decode(j);
         EXPECT_EQ(m.hand_cards[2], (std::vector<int>{21, 22, 23}));
         EXPECT_EQ(m.winner, 2);
         EXPECT_EQ(m.kind, RESULT_KIND_WIN);
         // The per-chair lists may be short or hold null: [-100, null, 300] becomes -100, 0, 300,
         // 0. The name list fills up with empty strings in the same way. A list longer than four
         // is refused, not cut.
         EXPECT_EQ(m.gold, (std::array<int64_t, 4>{-100, 0, 300, 0}));
         EXPECT_EQ(m.name[1], "b");
         EXPECT_EQ(m.name[3], "");
         EXPECT_EQ(m.status[3], 3);
         EXPECT_EQ(m.banker, 1);
         EXPECT_EQ(m.gold_status[2], 2);
         EXPECT_EQ(m.hu_statu, 4);
         // A null inside fan counts as 0 and keeps its place, so the positions of later entries do
         // not shift. Six entries pass and seven do not.
         EXPECT_EQ(m.fan, (std::vector<int64_t>{10, 2, 0, 0, 1, 3}));
         EXPECT_EQ(m.int_score, 12);
         EXPECT_EQ(m.hu_type, HT_QIANG_JIN);
         ASSERT_EQ(m.heap_cards[2].size(), 1u);
         EXPECT_EQ(m.heap_cards[2][0].type, HT_MJ_ANGANG);
         EXPECT_EQ(m.heap_cards[2][0].cards, (std::vector<int>{25, 25, 25, 25}));
         EXPECT_EQ(m.show_cards.size(), 6u);
         EXPECT_EQ(m.king_cards, (std::vector<int>{0, 1}));
       }},
      {MessageType::SUB_S_USER_TRUST, R"({"chair":0,"trust":true})", {}, {{"/chair", 9}},
       [](const Json& j) {
         auto m = S_UserTrust::decode(j);
         EXPECT_EQ(m.chair, 0);
         EXPECT_TRUE(m.trust);
       }},
      {MessageType::SUB_S_SEND_GIFT,
       R"({"from_chair_id":1,"to_chair_id":3,"gift_id":2,"int_num":10,"from_user_id":5,"to_user_id":6})",
       {"from_user_id", "to_user_id"},
       {{"/from_chair_id", -1}, {"/to_chair_id", 4}, {"/int_num", -1}, {"/int_num", 1.5}},
       [](const Json& j) {
         auto m = S_SendGift::decode(j);
         EXPECT_EQ(m.from_chair_id, 1);
         EXPECT_EQ(m.to_chair_id, 3);
         EXPECT_EQ(m.gift_id, 2);
         EXPECT_EQ(m.int_num, 10);
         // A gift of many copies is still a gift: the gift layer bounds what it shows.
         Json many = j;
         // 2 to the power of 40 does not fit 32 bits, so this also pins the width of the decoded
         // field.
         many["int_num"] = int64_t{1} << 40;
         EXPECT_EQ(S_SendGift::decode(many).int_num, int64_t{1} << 40);
       }},
      {MessageType::SUB_S_A_HAND_CARDS, R"({"card_chair":2,"card":19})", {"card"},
       {{"/card_chair", 4}, {"/card", 49}},
       [](const Json& j) {
         auto m = S_AHandCards::decode(j);
         EXPECT_EQ(m.card_chair, 2);
         EXPECT_EQ(m.card, 19);
       }},
      {MessageType::SUB_S_GANG_RESULT, R"({"chair_to":0,"chair_from":-1,"handle_type":128,"eye_card":33})", {},
       {{"/chair_to", -1}, {"/chair_from", 4}, {"/eye_card", 0}, {"/chair_from", Json(UINT64_MAX)}},
       [](const Json& j) {
         // chair_from may be -1 but chair_to may not. UINT64_MAX is in the refused list because it
         // turns into -1 when cast to a signed type, and -1 is allowed here: the decoder has to
         // check the range before it converts.
         auto m = S_GangResult::decode(j);
         EXPECT_EQ(m.chair_to, 0);
         EXPECT_EQ(m.chair_from, -1);
         EXPECT_EQ(m.handle_type, HT_MJ_ANGANG);
         EXPECT_EQ(m.eye_card, 33);
       }},
      {MessageType::SUB_S_PENG_RESULT, R"({"chair_to":3,"chair_from":1,"eye_card":41})", {},
       {{"/chair_to", 4}, {"/chair_from", -2}, {"/eye_card", 40}},
       [](const Json& j) {
         auto m = S_PengResult::decode(j);
         EXPECT_EQ(m.chair_to, 3);
         EXPECT_EQ(m.chair_from, 1);
         EXPECT_EQ(m.eye_card, 41);
       }},
      {MessageType::SUB_S_HU_RESULT, R"({"chair_to":1,"chair_from":-1,"cards":[[],[11,11,12],[],[]],"eye_card":0,"hu_type":3})",
       {"hu_type"},
       {{"/chair_to", 4}, {"/chair_from", 5}, {"/cards", Json::parse("[[1]]")}, {"/cards/1", Json::parse("[]")},
        {"/cards/1/0", 10}, {"/eye_card", 61}},
       [](const Json& j) {
         // The payload carries a list for each chair, and the decoder keeps only the one at
         // chair_to. With chair_to 1 that is [11, 11, 12]. A payload without an entry for that
         // chair is refused.
         auto m = S_HuResult::decode(j);
         EXPECT_EQ(m.chair_to, 1);
         EXPECT_EQ(m.chair_from, -1);
         EXPECT_EQ(m.cards, (std::vector<int>{11, 11, 12}));
         // An eye_card of 0 names no tile and is accepted because the winner's list has tiles.
         // Emptying "/cards/1" leaves neither, and the message is refused.
         EXPECT_EQ(m.eye_card, 0);
         EXPECT_EQ(m.hu_type, 3);
       }},
      {MessageType::SUB_S_CHI_RESULT,
       R"({"chair_to":2,"chair_from":1,"handle_type":4,"eye_card":25,"result_cards":[24,25,26]})", {},
       {{"/chair_to", 7}, {"/chair_from", 4}, {"/result_cards", Json::parse("[24,25]")}, {"/result_cards/2", 0}},
       [](const Json& j) {
         auto m = S_ChiResult::decode(j);
         EXPECT_EQ(m.chair_to, 2);
         EXPECT_EQ(m.chair_from, 1);
         EXPECT_EQ(m.handle_type, HT_MJ_ZHONGCHI);
         EXPECT_EQ(m.eye_card, 25);
         EXPECT_EQ(m.result_cards, (std::array<int, 3>{24, 25, 26}));
       }},
      {MessageType::SUB_S_BUTTON_POWER, R"({"visible":8195,"enable":2})", {}, {},
       [](const Json& j) {
         // 8195 is 8192 + 2 + 1, three flags in one mask, and the 2 in enable shows which of them
         // is BUTTON_START. The refused list is empty, so this row puts no bounds on the masks.
         auto m = S_ButtonPower::decode(j);
         EXPECT_EQ(m.visible, BUTTON_POWER_FRIEND | BUTTON_START | BUTTON_OUTCARD);
         EXPECT_EQ(m.enable, BUTTON_START);
       }},
      {MessageType::SUB_S_HEAP_CARD,
       R"({"chair":1,"heap":[{"cards":[17,18,19,0],"eye_card":17,"handle_type":8,"chair_from":0},
                              {"cards":[44,44,44,44],"eye_card":44,"handle_type":128,"chair_from":-1}]})",
       {"heap"},
       {{"/chair", 4}, {"/heap/0/chair_from", 4}, {"/heap/1/eye_card", 0}, {"/heap/0/cards/0", 70},
        {"/heap/0/cards", Json::parse("[1,2,3,4,5]")}},
       [](const Json& j) {
         auto m = S_HeapCard::decode(j);
         EXPECT_EQ(m.chair, 1);
         // heap is optional, so its presence is asserted before it is dereferenced below.
         ASSERT_TRUE(m.heap);
         ASSERT_EQ(m.heap->size(), 2u);
         // The fourth entry of the first group is 0 and is dropped: [17, 18, 19, 0] decodes to
         // three tiles. A hand list keeps its zeros, so the two must not share one rule.
         EXPECT_EQ((*m.heap)[0].cards, (std::vector<int>{17, 18, 19}));
         EXPECT_EQ((*m.heap)[0].chair_from, 0);
         EXPECT_EQ((*m.heap)[1].handle_type, HT_MJ_ANGANG);
         EXPECT_EQ((*m.heap)[1].chair_from, -1);
       }},
      {MessageType::SUB_S_HAND_CARDS_COUNT, R"({"chair":3,"card_count":16,"bool_ani":false})", {},
       {{"/chair", 4}, {"/card_count", 18}, {"/card_count", -1}},
       [](const Json& j) {
         auto m = S_HandCardsCount::decode(j);
         EXPECT_EQ(m.chair, 3);
         EXPECT_EQ(m.card_count, 16);
         EXPECT_FALSE(m.bool_ani);
       }},
      {MessageType::SUB_S_HEAP_OUT_CARD, R"({"chair":0,"cards":[11,47,58],"islast":1})", {},
       {{"/chair", 4}, {"/cards/1", 0}},
       [](const Json& j) {
         auto m = S_HeapOutCard::decode(j);
         EXPECT_EQ(m.chair, 0);
         EXPECT_EQ(m.cards, (std::vector<int>{11, 47, 58}));
         EXPECT_EQ(m.islast, 1);
       }},
      {MessageType::SUB_S_TING_HINT,
       R"({"cards":[12,29],"data":[{"type":[2,6],"cards":[[13,16],[20]],"count":3},{"type":[1],"cards":[[41]],"count":1}]})",
       {},
       {{"/data", Json::parse("[]")}, {"/data/0/count", 4}, {"/data/0/count", -1}, {"/data/0/type", Json::parse("[2]")},
        {"/data/0/cards/0/0", 0}, {"/data/0/cards/1/0", 40}, {"/cards/0", 0}},
       [](const Json& j) {
         // Two levels of lists run in parallel here. Each entry of cards needs an entry in data,
         // so an empty data list is refused. Inside an entry each type needs its own tile list, so
         // cutting type to [2] is refused as well.
         auto m = S_TingHint::decode(j);
         EXPECT_EQ(m.cards, (std::vector<int>{12, 29}));
         ASSERT_EQ(m.data.size(), 2u);
         EXPECT_EQ(m.data[0].type, (std::vector<int64_t>{2, 6}));
         EXPECT_EQ(m.data[0].cards[1], (std::vector<int>{20}));
         // count may not exceed the tiles listed over all groups of the entry. The groups [13, 16]
         // and [20] hold 2 + 1 = 3 tiles, so 3 passes and 4 is refused.
         EXPECT_EQ(m.data[0].count, 3);
       }},
      {MessageType::SUB_S_BANKER, R"({"banker_id":2,"bool_action":false})", {"bool_action"}, {{"/banker_id", 4}},
       [](const Json& j) {
         auto m = S_Banker::decode(j);
         EXPECT_EQ(m.banker_id, 2);
         // bool_action is an optional, and comparing it with false fails when it is empty.
         // EXPECT_FALSE would test for presence instead and would fail on this present false.
         EXPECT_EQ(m.bool_action, false);
       }},
      {MessageType::SUB_S_CARD_COUNT, R"({"card_count":83})", {}, {{"/card_count", -1}, {"/card_count", 145}},
       [](const Json& j) { EXPECT_EQ(S_CardCount::decode(j).card_count, 83); }},
      {MessageType::SUB_S_READY_TIME, R"({"time":[15,0,9,3]})", {"time"},
       {{"/time", Json::parse("[1,2,3]")}, {"/time/2", -1}},
       [](const Json& j) { EXPECT_EQ(S_ReadyTime::decode(j).time, (std::array<int64_t, 4>{15, 0, 9, 3})); }},
      {MessageType::SUB_S_CAISHEN_CARD, R"({"caishen":39,"kaijin":true})", {"kaijin"}, {{"/caishen", 48}},
       [](const Json& j) {
         auto m = S_CaishenCard::decode(j);
         EXPECT_EQ(m.caishen, 39);
         EXPECT_TRUE(m.kaijin);
       }},
      {MessageType::SUB_S_ZI_GANG_CARDS, R"({"chair":1,"cards":[51,53],"count":2,"ref":true,"kaijin":false})", {"kaijin"},
       {{"/chair", -1}, {"/count", 9}, {"/cards/0", 0}, {"/cards", Json::parse("[51,52,53,54,55,56,57,58,51]")}},
       [](const Json& j) {
         auto m = S_ZiGangCards::decode(j);
         EXPECT_EQ(m.chair, 1);
         EXPECT_EQ(m.cards, (std::vector<int>{51, 53}));
         EXPECT_EQ(m.count, 2);
         EXPECT_TRUE(m.ref);
         EXPECT_FALSE(m.kaijin);
       }},
      {MessageType::SUB_S_LIAN_ZHUANG_COUNT, R"({"zhuang":2,"ani":true})", {"zhuang"}, {},
       [](const Json& j) {
         // ani is missing from the optional keys because this payload has a zhuang of 2. Whether
         // ani is needed depends on zhuang, which one row cannot express.
         auto m = S_LianZhuangCount::decode(j);
         EXPECT_EQ(m.zhuang, 2);
         EXPECT_TRUE(m.ani);
       }},
      {MessageType::SUB_S_FRIENDPARAMRTER_INFO,
       R"({"code":"123456","currcount":2,"totalcount":8,"data_count":2,"name":["a","b","c"],"grade":[5,-5]})", {},
       {{"/data_count", 3}, {"/data_count", -1}, {"/currcount", -1}, {"/code", Json::array()}, {"/name/0", 1}},
       [](const Json& j) {
         auto m = S_FriendInfo::decode(j);
         // code is kept as JSON since it may be text or a number; an array is refused.
         EXPECT_EQ(m.code, Json("123456"));
         EXPECT_EQ(m.currcount, 2);
         EXPECT_EQ(m.totalcount, 8);
         EXPECT_EQ(m.data_count, 2);
         // The lists are cut to data_count, so the third name is dropped. They may not be shorter:
         // grade has two entries, and a data_count of 3 is refused for that reason.
         EXPECT_EQ(m.name, (std::vector<std::string>{"a", "b"}));
         EXPECT_EQ(m.grade, (std::vector<int64_t>{5, -5}));
       }},
      {MessageType::SUB_S_ZI_GANG_CARD, R"({"chair":2,"card":57,"count":3,"buhuaCount":1})", {"buhuaCount"},
       {{"/chair", 4}, {"/card", 0}, {"/count", 9}},
       [](const Json& j) {
         auto m = S_ZiGangCard::decode(j);
         EXPECT_EQ(m.chair, 2);
         EXPECT_EQ(m.card, 57);
         EXPECT_EQ(m.count, 3);
         EXPECT_EQ(m.buhuaCount, 1);
       }},
      {MessageType::SUB_S_LEAVE_CARDS_HINT, R"({"count":16})", {}, {{"/count", -1}},
       [](const Json& j) { EXPECT_EQ(S_LeaveCardsHint::decode(j).count, 16); }},
      {MessageType::SUB_S_USER_SEAT, R"({"seat":[2,3,0,1],"canChange":0})", {"canChange"},
       {{"/seat/0", 4}, {"/seat/3", -1}, {"/seat", Json::parse("[0,1,2]")}, {"/seat", Json::parse("[0,1,2,3,0]")},
        // Two chairs on one seat: no map of four players.
        {"/seat/1", 2}, {"/seat", Json::parse("[0,0,0,0]")}},
       [](const Json& j) {
         auto m = S_UserSeat::decode(j);
         EXPECT_EQ(m.seat, (std::array<int, 4>{2, 3, 0, 1}));
         // 0 is used here because an absent canChange means 1. With 1 in the payload, a decoder
         // that ignores the key would still pass.
         EXPECT_EQ(m.canChange, 0);
       }},
      {MessageType::SUB_S_HINT_POWER, R"({"type":96})", {}, {},
       [](const Json& j) { EXPECT_EQ(S_HintPower::decode(j).type, HINT_FENZHANG | HINT_BANKER_OUT); }},
      {MessageType::SUB_S_WIN_STREAK, R"({"id":3,"award_count":1,"gold":500,"ticket":2})", {}, {},
       [](const Json& j) {
         auto m = S_WinStreak::decode(j);
         EXPECT_EQ(m.id, 3);
         EXPECT_EQ(m.award_count, 1);
         EXPECT_EQ(m.gold, 500);
         EXPECT_EQ(m.ticket, 2);
       }},
      {MessageType::SUB_S_WIN_STREAK_COUNT, R"({"count":2,"aim":5,"award_count":0,"gold":1000,"ticket":4})", {}, {},
       [](const Json& j) {
         auto m = S_WinStreakCount::decode(j);
         EXPECT_EQ(m.count, 2);
         EXPECT_EQ(m.aim, 5);
         EXPECT_EQ(m.award_count, 0);
         EXPECT_EQ(m.gold, 1000);
         EXPECT_EQ(m.ticket, 4);
       }},
      {MessageType::SUB_S_WIN_STREAK_HINT, R"({"type":5})", {}, {},
       [](const Json& j) { EXPECT_EQ(S_WinStreakHint::decode(j).type, 5); }},
      {MessageType::SUB_S_USER_OUT_HINT, R"({"out_card":26})", {}, {{"/out_card", 0}, {"/out_card", 30}},
       [](const Json& j) { EXPECT_EQ(S_UserOutHint::decode(j).out_card, 26); }},
      {MessageType::SUB_S_BUY_MID_AUTUMN, R"({"status":-1,"index":7})", {}, {},
       [](const Json& j) {
         auto m = S_BuyMidAutumn::decode(j);
         EXPECT_EQ(m.status, -1);
         EXPECT_EQ(m.index, 7);
       }},
      {MessageType::SUB_S_MID_AUTUMN, R"({"data":[{"index":3,"status":1,"ingot":60},{"index":4,"status":0}]})", {},
       {{"/data/0/index", "3"}, {"/data/1", 2}},
       [](const Json& j) {
         auto m = S_MidAutumn::decode(j);
         ASSERT_EQ(m.data.size(), 2u);
         EXPECT_EQ(m.data[0].index, 3);
         EXPECT_EQ(m.data[0].status, 1);
         EXPECT_EQ(m.data[0].ingot, 60);
         // The second entry has no ingot and gets 0. That rule applies inside a list entry, so the
         // optional keys of this row stay empty.
         EXPECT_EQ(m.data[1].ingot, 0);
       }},
      {MessageType::SUB_S_SHOW_ROBOT_CARDS, R"({"nChairId":1,"cbCardsData":[11,22,33,44]})", {},
       {{"/nChairId", 4}, {"/cbCardsData/3", 48}},
       [](const Json& j) {
         auto m = S_ShowRobotCards::decode(j);
         EXPECT_EQ(m.nChairId, 1);
         EXPECT_EQ(m.cbCardsData, (std::vector<int>{11, 22, 33, 44}));
       }},
  };
  return all;
}

// A value of another JSON type than the one given.
Json wrong_type(const Json& v) { return v.is_string() ? Json::array() : Json("1"); }

}  // namespace

TEST(GameProtocol, EveryHandledServerMessageHasACase) {
  std::set<int> covered;
  // The set folds repeated ids, so two rows for one message count as one below.
  for (const Case& c : cases()) covered.insert(to_id(c.id));
  for (const MessageInfo& m : message_table()) {
    if (m.direction == MessageDirection::server_to_client && m.in_use) {
      EXPECT_TRUE(covered.count(m.id)) << m.name;
    }
  }
  // The loop finds handled messages that lack a row; this count also catches a row too many. It is
  // the 51 server messages less the 11 that are never handled, and it changes when a message
  // starts or stops being handled.
  EXPECT_EQ(covered.size(), 40u);
}

TEST(GameProtocol, ValidPayloadsDecodeToTheirValues) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(std::string(message_name(to_id(c.id))));
    const Json j = parse_payload(c.payload);
    // Runs the check by id before the typed decode, so a failure tells whether the id leads to the
    // wrong check or a field is read wrongly.
    EXPECT_NO_THROW(check_server_payload(to_id(c.id), j));
    c.expect(j);
  }
}

TEST(GameProtocol, PayloadsThatAreNotJsonObjectsAreRefused) {
  // The last four texts are valid JSON but not objects, so parsing alone is not enough. The fifth
  // is a JSON empty string, which is not the same as the empty text at the start.
  for (const char* text : {"", "{", "not json", "[1,2]", "\"\"", "12", "null"}) {
    EXPECT_THROW(parse_payload(text), RuntimeError) << text;
  }
  for (const Case& c : cases()) {
    // The check has to repeat the object test for callers that already hold parsed JSON. An array
    // must fail even for SUB_S_GAME_START, which has no field that could be found missing.
    EXPECT_THROW(check_server_payload(to_id(c.id), Json::array()), RuntimeError) << message_name(to_id(c.id));
  }
}

TEST(GameProtocol, MissingFieldsAreRefusedAndOptionalOnesMayBeLeftOut) {
  for (const Case& c : cases()) {
    const Json valid = parse_payload(c.payload);
    for (auto it = valid.begin(); it != valid.end(); ++it) {
      SCOPED_TRACE(std::string(message_name(to_id(c.id))) + "." + it.key());
      // A fresh copy for each key keeps one fault per payload. If faults piled up, the first
      // refused field would hide a later one that is wrongly accepted.
      Json without = valid;
      without.erase(it.key());
      Json null_field = valid;
      // An explicit null must behave just like a missing key, for required and optional fields
      // alike.
      null_field[it.key()] = nullptr;
      if (c.optional.count(it.key())) {
        EXPECT_NO_THROW(check_server_payload(to_id(c.id), without));
        EXPECT_NO_THROW(check_server_payload(to_id(c.id), null_field));
      } else {
        EXPECT_THROW(check_server_payload(to_id(c.id), without), RuntimeError);
        EXPECT_THROW(check_server_payload(to_id(c.id), null_field), RuntimeError);
      }
    }
  }
}

TEST(GameProtocol, FieldsOfTheWrongTypeAreRefused) {
  for (const Case& c : cases()) {
    const Json valid = parse_payload(c.payload);
    for (auto it = valid.begin(); it != valid.end(); ++it) {
      // Fields the handler never reads may carry anything.
      if (it.key() == "from_user_id" || it.key() == "to_user_id") continue;
      SCOPED_TRACE(std::string(message_name(to_id(c.id))) + "." + it.key());
      Json bad = valid;
      // A string is swapped for an array and anything else for the text "1". The text would catch
      // a decoder that turns strings into numbers. A string does not become a number because code
      // in SUB_S_FRIENDPARAMRTER_INFO accepts both.
      bad[it.key()] = wrong_type(it.value());
      EXPECT_THROW(check_server_payload(to_id(c.id), bad), RuntimeError);
      // Overwrites the first bad value in the same copy. No field of these messages is itself an
      // object, so an object is wrong for each one, including the lists.
      bad[it.key()] = Json::object({{"x", 1}});
      EXPECT_THROW(check_server_payload(to_id(c.id), bad), RuntimeError);
    }
  }
}

TEST(GameProtocol, OutOfRangeChairsTilesCountsAndListsAreRefused) {
  for (const Case& c : cases()) {
    const Json valid = parse_payload(c.payload);
    for (const auto& [pointer, value] : c.refused) {
      SCOPED_TRACE(std::string(message_name(to_id(c.id))) + " " + pointer + " = " + value.dump());
      Json bad = valid;
      // The non-const operator[] of the JSON library creates a missing member instead of failing.
      // A misspelt pointer would therefore add a stray key and leave the payload valid, which
      // shows up as a missing exception.
      bad[Json::json_pointer(pointer)] = value;
      EXPECT_THROW(check_server_payload(to_id(c.id), bad), RuntimeError);
    }
  }
}

namespace {

// Replaces one value somewhere inside `j` by a value of a random kind.
void mutate(Json& j, std::mt19937& rng) {
  // Holds raw pointers into j. They are valid because nothing in j changes until the single
  // assignment at the end, after which they are not used again.
  std::vector<Json*> places;
  // The lambda calls itself by name, which needs a std::function declared first and captured by
  // reference.
  std::function<void(Json&)> collect = [&](Json& v) {
    places.push_back(&v);
    if (v.is_structured()) {
      for (auto& child : v) collect(child);
    }
  };
  collect(j);
  // Index 0 is the root, and starting at 1 keeps the payload an object, so the fields are tested
  // and not just the object check. j must have at least one member: for an empty object the range
  // would be 1 to 0, which the distribution does not allow.
  Json& target = *places[std::uniform_int_distribution<size_t>(1, places.size() - 1)(rng)];
  switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
    // The range reaches a little past both ends of the chairs and tiles, so many draws land on or
    // next to a limit. The next case draws from the full 64-bit range to find values that become
    // valid only after narrowing.
    case 0: target = std::uniform_int_distribution<int>(-3, 70)(rng); break;
    case 1: target = std::uniform_int_distribution<int64_t>(INT64_MIN, INT64_MAX)(rng); break;
    case 2: target = 2.5; break;
    case 3: target = nullptr; break;
    case 4: target = "x"; break;
    case 5: target = Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}); break;
    case 6: target = Json::object(); break;
    default: target = Json::array(); break;
  }
}

// What a decoded record promises its users, whatever the payload was.
void expect_usable(MessageType id, const Json& j) {
  // A refusal is thrown through this function to the caller. Only payloads the decoder accepts
  // reach the checks, so they test promises about the record and not about the input.
  auto chair = [](int c) { EXPECT_TRUE(c >= 0 && c < GAME_PLAYER) << c; };
  auto tiles = [](const std::vector<int>& v) {
    for (int t : v) EXPECT_TRUE(t >= 0 && t - 10 < 58) << t;  // usable as unseen-count index or 0
  };
  switch (id) {
    case MessageType::SUB_S_HAND_CARDS: {
      auto m = S_HandCards::decode(j);
      // The cast turns a negative count into a huge number, so this one comparison rejects counts
      // below zero as well as those past the end. The king_cards check below relies on the same
      // effect.
      EXPECT_LE(static_cast<size_t>(m.card_count), m.cards.size());
      tiles(m.cards);
      break;
    }
    case MessageType::SUB_S_GAME_FINISH: {
      auto m = S_GameFinish::decode(j);
      for (int k : m.king_cards) EXPECT_LT(static_cast<size_t>(k), m.show_cards.size());
      // -1 stands for no winner and must not be used as a chair index.
      if (m.winner != -1) chair(m.winner);
      break;
    }
    case MessageType::SUB_S_TING_HINT: {
      auto m = S_TingHint::decode(j);
      // ASSERT leaves only this function on failure, which keeps the loops below from working on
      // lists that do not match; the caller goes on with its next round.
      ASSERT_EQ(m.data.size(), m.cards.size());
      for (const TingData& d : m.data) {
        ASSERT_EQ(d.type.size(), d.cards.size());
        size_t listed = 0;
        for (const auto& g : d.cards) listed += g.size();
        EXPECT_LE(static_cast<size_t>(d.count), listed);
      }
      break;
    }
    case MessageType::SUB_S_HU_RESULT: {
      auto m = S_HuResult::decode(j);
      chair(m.chair_to);
      // At least one of the two must be there, the named winning tile or the winner's standing
      // tiles.
      EXPECT_TRUE(m.eye_card != 0 || !m.cards.empty());
      break;
    }
    case MessageType::SUB_S_FRIENDPARAMRTER_INFO: {
      auto m = S_FriendInfo::decode(j);
      // Users may loop to data_count over both lists, so the decoder has to deliver exactly that
      // many entries whatever the payload listed.
      EXPECT_EQ(m.name.size(), static_cast<size_t>(m.data_count));
      EXPECT_EQ(m.grade.size(), static_cast<size_t>(m.data_count));
      break;
    }
    case MessageType::SUB_S_USER_SEAT: {
      // Four distinct values that each pass the chair check can only be 0, 1, 2 and 3 in some
      // order. Neither check proves that alone: [0, 0, 0, 0] passes the range.
      std::set<int> seats;
      for (int s : S_UserSeat::decode(j).seat) {
        chair(s);
        seats.insert(s);
      }
      EXPECT_EQ(seats.size(), 4u);  // every seat once
      break;
    }
    case MessageType::SUB_S_CHI_RESULT: {
      const auto cards = S_ChiResult::decode(j).result_cards;
      tiles(std::vector<int>(cards.begin(), cards.end()));
      break;
    }
    default:
      // The remaining messages only have to decode or throw RuntimeError; their records are not
      // examined further.
      check_server_payload(to_id(id), j);
  }
}

}  // namespace

TEST(GameProtocol, MangledPayloadsRaiseOnlyTheRuntimeErrorAndNeverYieldUnusableRecords) {
  // A fixed seed makes a failure repeat on the same standard library. The distributions may differ
  // between libraries, so the traced payload is the thing to keep for a regression case.
  std::mt19937 rng(6);
  for (const Case& c : cases()) {
    const Json valid = parse_payload(c.payload);
    // An empty payload has no value to replace, and mutate needs at least one.
    if (valid.empty()) continue;
    for (int round = 0; round < 300; ++round) {
      Json bad = valid;
      // One to three mutations work on the same copy, so a later one can hit a value made by an
      // earlier one. This gives combinations that the single-fault tests never build, such as a
      // bad count beside a bad list.
      for (int n = std::uniform_int_distribution<int>(1, 3)(rng); n > 0; --n) mutate(bad, rng);
      SCOPED_TRACE(bad.dump());
      try {
        expect_usable(c.id, bad);
      } catch (const RuntimeError&) {
        // refused: fine
      } catch (const std::exception& e) {
        // Reached when something other than RuntimeError escapes, for example the JSON library's
        // own type error from a field read before its type was checked. Callers that catch only
        // RuntimeError would miss it.
        ADD_FAILURE() << message_name(to_id(c.id)) << " let another error escape: " << e.what();
      }
    }
  }
}

// The field a refusal names, down to the entry of a list inside an entry.
TEST(GameProtocol, RefusalsNameTheFieldThatFails) {
  // The pointer says where the fault is put and name how the error must spell it:
  // "/data/1/cards/0/0" becomes data[1].cards[0][0], with brackets for positions and dots for
  // keys.
  const struct {
    MessageType id;
    const char* pointer;
    Json value;
    const char* name;
  } refusals[] = {
      {MessageType::SUB_S_HAND_CARDS, "/cards/2", 99, "'cards[2]'"},
      {MessageType::SUB_S_HAND_CARDS, "/cards", 5, "'cards'"},
      {MessageType::SUB_S_GAME_DICE, "/dice_num/1", 7, "'dice_num[1]'"},
      {MessageType::SUB_S_GAME_FINISH, "/hand_cards/2/1", "x", "'hand_cards[2][1]'"},
      {MessageType::SUB_S_GAME_FINISH, "/gold/1", "x", "'gold[1]'"},
      {MessageType::SUB_S_GAME_FINISH, "/heap_cards/2/0", 3, "'heap_cards[2][0]'"},
      {MessageType::SUB_S_TING_HINT, "/data/1/cards/0/0", 99, "'data[1].cards[0][0]'"},
      {MessageType::SUB_S_TING_HINT, "/data/0/type/1", "x", "'data[0].type[1]'"},
      {MessageType::SUB_S_TING_HINT, "/data/1", 2, "'data[1]'"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.pointer);
    const Case* c = nullptr;
    for (const Case& k : cases()) {
      if (k.id == r.id) c = &k;
    }
    // A message without a row would leave the pointer null, so this has to stop before the
    // dereference.
    ASSERT_NE(c, nullptr);
    Json bad = parse_payload(c->payload);
    bad[Json::json_pointer(r.pointer)] = r.value;
    try {
      check_server_payload(to_id(r.id), bad);
      ADD_FAILURE() << "accepted";
    } catch (const RuntimeError& e) {
      // The quotes are part of the searched text. Without them 'cards' would also match a message
      // about cards[2], and the test could not tell a bad list from a bad entry.
      EXPECT_NE(std::string(e.what()).find(std::string("json field ") + r.name), std::string::npos) << e.what();
    }
  }
}

TEST(GameProtocol, DecodingATextNamesTheMessageThatIsRefused) {
  EXPECT_EQ(decode_payload<S_OutCard>(R"({"chair":2,"card":33})").card, 33);
  // The three texts fail at different stages: parsing, the object check and the chair range. Each
  // must carry the message name in front, so the prefix cannot be added in the field checks alone.
  for (const char* text : {"", "[]", R"({"chair":4,"card":33})"}) {
    try {
      decode_payload<S_OutCard>(text);
      ADD_FAILURE() << text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("SUB_S_OUT_CARD: ", 0), 0u) << e.what();
    }
  }
}

TEST(GameProtocol, FieldsAreNeededOnlyWhereTheHandlerReadsThem) {
  // A drawn hand carries no settlement.
  auto drawn = S_GameFinish::decode(Json::parse(R"({"hand_cards":[[],[],[],[]],"winner":-1,"kind":2})"));
  EXPECT_EQ(drawn.winner, -1);
  EXPECT_EQ(drawn.kind, RESULT_KIND_DRAW);
  // No consecutive banker: no animation flag needed.
  EXPECT_FALSE(S_LianZhuangCount::decode(Json::object()).ani);
  // A single kong bit beside the several-kong bit: the kong list is not read.
  auto op = S_Operation::decode(Json::parse(R"({"card":15,"handle_type":544,"from":0,"to":1,"gang":"x"})"));
  // 544 is 512 + 32, so the several-kong bit is set together with a single kong bit. The text "x"
  // is no list and would be refused if it were read; an empty gang shows it was skipped.
  EXPECT_TRUE(op.gang.empty());
  // No grade rows: the name and grade lists may be absent.
  auto info = S_FriendInfo::decode(Json::parse(R"({"code":88,"currcount":0,"totalcount":4,"data_count":0})"));
  EXPECT_EQ(info.code, Json(88));
  EXPECT_TRUE(info.name.empty());
  // A draw of another seat carries no tile.
  EXPECT_FALSE(S_AHandCards::decode(Json::parse(R"({"card_chair":1})")).card);
  // A win whose winning tile is named needs no standing tiles.
  auto hu = S_HuResult::decode(Json::parse(R"({"chair_to":0,"chair_from":2,"cards":[[]],"eye_card":23})"));
  // The winner's list is empty here, and eye_card 23 alone makes the message valid. cards also has
  // one entry instead of four, which is enough because only the entry at chair_to is needed.
  EXPECT_EQ(hu.eye_card, 23);
}

TEST(GameProtocol, AbsentOptionalFieldsTakeTheirMeaning) {
  EXPECT_EQ(S_UserSeat::decode(Json::parse(R"({"seat":[0,1,2,3]})")).canChange, 1);
  // These fields stay empty when absent, so a caller can tell "not sent" from false or 0. Fields
  // such as kaijin and ws_day get a plain default instead.
  EXPECT_FALSE(S_Banker::decode(Json::parse(R"({"banker_id":0})")).bool_action.has_value());
  EXPECT_FALSE(S_CaishenCard::decode(Json::parse(R"({"caishen":21})")).kaijin);
  EXPECT_FALSE(S_ReadyTime::decode(Json::object()).time.has_value());
  EXPECT_FALSE(S_HeapCard::decode(Json::parse(R"({"chair":2})")).heap.has_value());
  EXPECT_EQ(S_GameConfig::decode(Json::parse(R"({"base_gold":1,"consume":0,"ready":0,"lock_time":0,"max_win":0,
                                                "ws_start":0,"ws_end":0,"ws_max":0})"))
                .ws_day,
            0);
  EXPECT_FALSE(S_CheckVersion::decode(Json::object()).result.has_value());
  // Whole floats are integers; fractions are not.
  EXPECT_EQ(S_OutCard::decode(Json::parse(R"({"chair":1.0,"card":11})")).chair, 1);
  // 1.5 must not be cut to 1, which would be a valid chair and would hide the bad payload.
  EXPECT_THROW(S_OutCard::decode(Json::parse(R"({"chair":1.5,"card":11})")), RuntimeError);
}

TEST(GameProtocol, GbkTextsInsideAPayloadKeepTheirBytes) {
  // "张三" and "你好" in GBK, as the hall sends names and chat.
  const std::string zhang = "\xd5\xc5\xc8\xfd", hello = "\xc4\xe3\xba\xc3";
  // These bytes are not valid UTF-8: 0xc4 announces a continuation byte and 0xe3 is none. The JSON
  // library's own parse rejects such text, so payloads with names or chat have to go through
  // decode_payload and come out byte for byte the same.
  EXPECT_EQ(decode_payload<S_GameChat>(R"({"message":")" + hello + R"("})").message, hello);
  // Winner 1 makes the settlement fields required, so they are present here although several are
  // empty lists.
  const auto finish = decode_payload<S_GameFinish>(
      R"({"hand_cards":[[],[],[],[]],"winner":1,"kind":1,"banker":0,"hu_statu":0,"int_score":0,"fan":[],)"
      R"("heap_cards":[[],[],[],[]],"show_cards":[],"king_cards":[],"name":[")" + zhang + R"("]})");
  EXPECT_EQ(finish.name[0], zhang);
  EXPECT_THROW(decode_payload<S_GameChat>(""), RuntimeError);
  EXPECT_THROW(decode_payload<S_GameChat>("{\"message\":"), RuntimeError);
}

TEST(GameProtocol, NeverHandledIdsAcceptAnyPayloadAndOtherIdsAreNoServerMessages) {
  // These ids are in the message table but not in use. Their payloads are accepted unread, so a
  // server that sends them causes no error.
  for (int id : {105, 109, 110, 111, 116, 127, 131, 135, 138, 140, 142}) {
    EXPECT_NO_THROW(check_server_payload(id, Json::parse(R"({"anything":[1]})"))) << id;
    EXPECT_FALSE(find_message(id)->in_use);
  }
  // A mix of ids with no table entry, such as 129 and 10001, and a client id, 1001. Even an empty
  // object is refused for them, since the id itself is wrong.
  for (int id : {99, 129, 133, 134, 154, 1001, 10001}) {
    EXPECT_THROW(check_server_payload(id, Json::object()), RuntimeError) << id;
  }
}

TEST(GameProtocol, NamesAndIdsLookUpBothWays) {
  EXPECT_EQ(message_table().size(), 51u + 14u);
  for (const MessageInfo& m : message_table()) {
    // Looking up in both directions also proves that names and ids are unique: if two rows shared
    // an id, one of them would get the other's name back.
    EXPECT_EQ(message_id(m.name), m.id);
    EXPECT_EQ(message_name(m.id), m.name);
    // Ids below 1000 come from the server and the others from the client. A new message has to
    // keep to this split.
    EXPECT_EQ(m.direction == MessageDirection::server_to_client, m.id < 1000) << m.name;
  }
  EXPECT_EQ(message_id("SUB_S_OUT_CARD"), to_id(MessageType::SUB_S_OUT_CARD));
  EXPECT_EQ(message_id("SUB_S_FRIENDPARAMRTER_INFO"), 141);
  EXPECT_EQ(message_name(to_id(MessageType::SUB_C_BUY_MID_AUTUMN)), "SUB_C_BUY_MID_AUTUMN");
  EXPECT_EQ(message_name(to_id(MessageType::SUB_S_SHOW_ROBOT_CARDS)), "SUB_S_SHOW_ROBOT_CARDS");
  EXPECT_FALSE(message_id("SUB_S_NOTHING"));
  EXPECT_FALSE(message_id("sub_s_out_card"));
  // An unknown id gives an empty name, not an exception, so it can be used in log and error texts
  // without a check first.
  EXPECT_EQ(message_name(129), "");
  EXPECT_EQ(message_name(10001), "");
  int sent = 0;
  for (const MessageInfo& m : message_table()) sent += m.direction == MessageDirection::client_to_server && m.in_use;
  // Matches the eight different messages encoded in the next test; a new outgoing message changes
  // both.
  EXPECT_EQ(sent, 8);
}

TEST(GameProtocol, ClientMessagesEncodeWithTheirFieldNames) {
  struct Out {
    MessageType id;
    Json payload;
    const char* text;
  };
  // The texts are compared exactly. The JSON library sorts object keys by name, so an operation is
  // written card, from, handle_type, to whatever order its fields are set in.
  const Out outs[] = {
      {MessageType::SUB_C_CHECK_VERSION, C_CheckVersion{}.encode(), R"({"client_version":11})"},
      {MessageType::SUB_C_OUTCARD, C_OutCard{27}.encode(), R"({"out_card":27})"},
      {MessageType::SUB_C_OPERATION, C_Operation{15, HT_MJ_DUOGANG, 3, 1}.encode(),
       R"({"card":15,"from":3,"handle_type":512,"to":1})"},
      {MessageType::SUB_C_OPERATION, C_Operation{0, HT_MJ_NULL, 3, 1}.encode(),
       R"({"card":0,"from":3,"handle_type":0,"to":1})"},
      {MessageType::SUB_C_TRUST, empty_request(), R"("")"},
      {MessageType::SUB_C_NO_TRUST, empty_request(), R"("")"},
      {MessageType::SUB_C_OUT_HINT_CLOSE, empty_request(), R"("")"},
      {MessageType::SUB_C_CHANGE_SEAT, C_ChangeSeat{2}.encode(), R"({"seat":2})"},
      {MessageType::SUB_C_BUY_MID_AUTUMN, C_BuyMidAutumn{SPRING_FESTIVAL - 1}.encode(), R"({"index":7})"},
  };
  for (const Out& o : outs) {
    SCOPED_TRACE(o.text);
    const std::string text = engine::json::dump(o.payload);
    EXPECT_EQ(text, o.text);
    // Ties the encoders to the outgoing check: a message the client builds itself must never be
    // refused by it.
    EXPECT_NO_THROW(check_client_message(to_id(o.id), text));
  }
  // A request without fields is the JSON empty string, two quote characters on the wire. It is
  // neither an empty text nor {}, and the check refuses both of those.
  EXPECT_EQ(engine::json::dump(empty_request()).size(), 2u);
}

TEST(GameProtocol, ClientMessagesAreCheckedAgainstTheirDefinition) {
  // Outgoing messages are held to their definition strictly: an unknown key is refused like a
  // missing one. An operation may carry one action bit or none, so 528, which is 512 + 16, fails,
  // while 512 alone and 0 pass.
  const std::pair<MessageType, const char*> refused[] = {
      {MessageType::SUB_C_CHECK_VERSION, R"({"client_version":10})"},
      {MessageType::SUB_C_CHECK_VERSION, R"({})"},
      {MessageType::SUB_C_OUTCARD, R"({"out_card":0})"},
      {MessageType::SUB_C_OUTCARD, R"({"out_card":"11"})"},
      {MessageType::SUB_C_OUTCARD, R"({"card":11})"},
      {MessageType::SUB_C_OUTCARD, R"({"out_card":11,"extra":1})"},
      {MessageType::SUB_C_OPERATION, R"({"card":15,"handle_type":1,"from":0,"to":0})"},    // cancel bit
      {MessageType::SUB_C_OPERATION, R"({"card":15,"handle_type":528,"from":0,"to":0})"},  // two bits
      {MessageType::SUB_C_OPERATION, R"({"card":15,"handle_type":16,"from":0})"},
      {MessageType::SUB_C_TRUST, R"({})"},
      {MessageType::SUB_C_NO_TRUST, R"("x")"},
      {MessageType::SUB_C_OUT_HINT_CLOSE, R"(null)"},
      {MessageType::SUB_C_OUT_HINT_CLOSE, R"()"},
      {MessageType::SUB_C_CHANGE_SEAT, R"({"seat":4})"},
      {MessageType::SUB_C_BUY_MID_AUTUMN, R"({"index":2})"},
      {MessageType::SUB_C_BUY_MID_AUTUMN, R"({"index":8})"},
      {MessageType::SUB_C_SEND_GIFT, R"({})"},
      {MessageType::SUB_C_CHAT_ID, R"("")"},
      {MessageType::SUB_S_OUT_CARD, R"({"chair":0,"card":11})"},
  };
  for (const auto& [id, text] : refused) {
    // The last row has a payload that is valid for its message but travels from server to client,
    // so the direction alone must get it refused.
    EXPECT_THROW(check_client_message(to_id(id), text), RuntimeError) << to_id(id) << " " << text;
  }
  // message_payload_error takes parsed JSON, serves both directions and reports by return value:
  // an empty text means accepted. An unknown id such as 129 also yields a text instead of an
  // exception.
  EXPECT_EQ(message_payload_error(to_id(MessageType::SUB_C_CHANGE_SEAT), Json{{"seat", 3}}), "");
  EXPECT_EQ(message_payload_error(to_id(MessageType::SUB_S_OUT_CARD), Json{{"chair", 3}, {"card", 11}}), "");
  EXPECT_NE(message_payload_error(to_id(MessageType::SUB_S_OUT_CARD), Json{{"chair", 4}, {"card", 11}}), "");
  EXPECT_NE(message_payload_error(to_id(MessageType::SUB_C_TRUST), Json::object()), "");
  EXPECT_NE(message_payload_error(129, Json::object()), "");
  try {
    check_client_message(to_id(MessageType::SUB_C_CHANGE_SEAT), R"({"seat":9})");
    FAIL();
  } catch (const RuntimeError& e) {
    const std::string what = e.what();
    // The error has to name both the message and the field, so that a log line is enough to find
    // the wrong send.
    EXPECT_NE(what.find("SUB_C_CHANGE_SEAT"), std::string::npos) << what;
    EXPECT_NE(what.find("seat"), std::string::npos) << what;
  }
}
