// The plug-in's command list grows linearly by its step and keeps its order;
// what it does when the heap refuses is in boundary_test.
#include "frame/simple_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace {

int g_targets[40];

TEST(SimpleArrayTest, GrowsLinearlyByItsStepAndKeepsOrder) {
  TSimpleArray<int*> list(16);
  const int counts[] = {0, 1, 16, 17, 33};
  const int capacities[] = {0, 16, 16, 32, 48};
  for (int step = 0, added = 0; step < 5; ++step) {
    while (added < counts[step]) EXPECT_TRUE(list.add(&g_targets[added++]));
    EXPECT_EQ(list.capacity(), capacities[step]) << "after " << added;
  }
  for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list.at(i), &g_targets[i]);
  EXPECT_EQ(list.at(-1), nullptr);
  EXPECT_EQ(list.at(list.count()), nullptr);
}

// The host reads the list in place: after the table pointer, a byte field
// that construction makes 0, then the count.
TEST(SimpleArrayTest, StartsWithAZeroByteFieldThenTheCount) {
  alignas(TSimpleArray<int*>) unsigned char storage[sizeof(TSimpleArray<int*>)];
  memset(storage, 0xFF, sizeof(storage));
  auto* list = new (storage) TSimpleArray<int*>(16);
  list->add(&g_targets[0]);
  int32_t count = 0;
  memcpy(&count, storage + sizeof(void*) + 4, sizeof(count));
  EXPECT_EQ(storage[sizeof(void*)], 0);
  EXPECT_EQ(count, 1);
  list->~TSimpleArray();
}

}  // namespace
