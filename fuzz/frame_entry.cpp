// The hall's frame messages and pushes, and every other host entry callback around them, played
// into a started client at a table of four: each piece of the input is one step of the table
// script (fuzz/fuzz_table.h), so that messages arrive in any order between ticks, touches and
// seat changes.
#include "fuzz/fuzz_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  fuzz::FuzzTable table;
  table.play_all(data, size);
  return 0;
}
