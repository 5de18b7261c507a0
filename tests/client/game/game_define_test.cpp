/*
 * Checks the list helpers that copy or fill the first entries of a destination, in one dimension
 * and in two. The result is the return value, and a missing destination starts as an empty list
 * that grows to the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/src/game/game_define.h"

using engine::RuntimeError;
using V = std::vector<int>;

TEST(GameDefine, MemcpyCopiesTheFirstEntriesWhateverTheNumbering) {
  const V src{1, 2, 3, 4};
  EXPECT_EQ(client::memcpy<int>(V{9, 9, 9, 9, 9}, src, 3), (V{1, 2, 3, 9, 9}));
  // The fourth argument names a numbering base and has no effect on the result: 2, 1 and 0 copy
  // the same three entries.
  EXPECT_EQ(client::memcpy<int>(V{9, 9, 9, 9, 9}, src, 3, 2), client::memcpy<int>(V{9, 9, 9, 9, 9}, src, 3, 1));
  EXPECT_EQ(client::memcpy<int>(V{9, 9, 9, 9, 9}, src, 3, 0), (V{1, 2, 3, 9, 9}));
  EXPECT_EQ(client::memcpy<int>(std::nullopt, src, 2), (V{1, 2}));
  EXPECT_EQ(client::memcpy<int>(V{7}, src, 0), (V{7}));
  EXPECT_TRUE(client::memcpy<int>(std::nullopt, src, 0).empty());
  // Asking for 5 entries of a source of 4 raises.
  EXPECT_THROW(client::memcpy<int>(std::nullopt, src, 5), RuntimeError);

  const std::vector<V> rows{{1, 2}, {3, 4}};
  EXPECT_EQ(client::memcpy2<int>(std::nullopt, rows, 2, 1), (std::vector<V>{{1}, {3}}));
  EXPECT_THROW(client::memcpy2<int>(std::nullopt, rows, 3, 1), RuntimeError);
}

TEST(GameDefine, MemsetFillsTheFirstEntries) {
  // The count comes before the value, the reverse of the C function's order: two entries become 0
  // and the 3 stays.
  EXPECT_EQ(client::memset<int>(V{1, 2, 3}, 2, 0), (V{0, 0, 3}));
  EXPECT_EQ(client::memset<int>(std::nullopt, 3, 4, 0), (V{4, 4, 4}));
  EXPECT_TRUE(client::memset<int>(std::nullopt, 0, 4).empty());
  EXPECT_EQ(client::memset2<int>(std::nullopt, 2, 3, 0), (std::vector<V>{{0, 0, 0}, {0, 0, 0}}));
}
