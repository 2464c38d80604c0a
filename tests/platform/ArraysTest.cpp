/*
 * Checks the growing arrays for pointers, 32-bit numbers and strings. The tests fill an array past
 * its capacity to make it grow, then compare the order of the elements, the capacity and what
 * indexes outside the count give. A pointer array deletes its elements while owns is set, so a
 * test that pushes addresses of locals has to clear it before the array dies. Deletions are
 * counted through Tracked.
 */
#include <gtest/gtest.h>

#include "platform/PointerStack.h"
#include "platform/StringList.h"
#include "platform/U32List.h"

namespace {

// Adds one to an outside counter when destroyed, so the total can be read after the object is
// gone. The counter must outlive it.
struct Tracked {
  explicit Tracked(int* counter) : deaths(counter) {}
  ~Tracked() { ++*deaths; }
  int* deaths;
};

// By index into values the order grows as 0; 0 1; 2 0 1; 2 3 0 1; 2 3 0 1 4.
TEST(PointerStackTest, InsertAtCountsNegativeAsFrontAndGrows) {
  PointerStack<int> stack(2);
  stack.owns = 0;
  int values[5];
  stack.InsertAt(0, &values[0]);
  stack.InsertAt(7, &values[1]);   // past the end: appended
  stack.InsertAt(-3, &values[2]);  // front
  stack.InsertAt(1, &values[3]);   // grows past the first capacity
  stack.InsertAt(4, &values[4]);
  ASSERT_EQ(stack.Count(), 5);
  int* expected[5] = {&values[2], &values[3], &values[0], &values[1], &values[4]};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stack.Get(i), expected[i]) << i;
}

}  // namespace

TEST(PointerStack, GrowsByItsStepAndKeepsTheOrder) {
  PointerStack<int> stack(10);
  int values[25];
  for (int i = 0; i < 10; ++i) stack.Push(&values[i]);
  EXPECT_EQ(stack.capacity, 10);
  stack.Push(&values[10]);
  EXPECT_EQ(stack.capacity, 20);
  for (int i = 11; i < 25; ++i) stack.Push(&values[i]);
  EXPECT_EQ(stack.capacity, 30);
  ASSERT_EQ(stack.Count(), 25);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(stack.Get(i), &values[i]);
  EXPECT_EQ(stack.Get(25), nullptr);
  EXPECT_EQ(stack.Get(-1), nullptr);
  EXPECT_EQ(stack.items[29], nullptr);  // new slots are cleared
  // The elements are locals, so ownership must be off before the destructor runs.
  stack.owns = 0;
}

TEST(PointerStack, RemovingKeepsTheRestInOrder) {
  PointerStack<int> stack;
  stack.owns = 0;
  int a = 1, b = 2, c = 3;
  stack.Push(&a);
  stack.Push(&b);
  stack.Push(&c);
  EXPECT_EQ(stack.IndexOf(&c), 2);
  EXPECT_EQ(stack.RemoveAt(0), &a);
  EXPECT_EQ(stack.RemoveAt(5), nullptr);
  EXPECT_EQ(stack.IndexOf(&a), -1);
  EXPECT_EQ(stack.Top(), &c);
  EXPECT_EQ(stack.Pop(), &c);
  EXPECT_EQ(stack.Pop(), &b);
  EXPECT_EQ(stack.Pop(), nullptr);
  EXPECT_TRUE(stack.IsEmpty());
}

TEST(PointerStack, OwnershipDecidesWhatIsDeleted) {
  int deaths = 0;
  {
    PointerStack<Tracked> stack;
    stack.Push(new Tracked(&deaths));
    stack.Push(nullptr);  // null slots are skipped
    stack.Push(new Tracked(&deaths));
    stack.DeleteAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(stack.Count(), 0);
    // Twelve exceed one step of ten, so the capacity of 10 below shows that Reset went back to one
    // step.
    for (int i = 0; i < 12; ++i) stack.Push(new Tracked(&deaths));
    stack.Reset();  // owned elements go with the array
    EXPECT_EQ(deaths, 14);
    EXPECT_EQ(stack.capacity, 10);
    stack.Push(new Tracked(&deaths));
  }
  EXPECT_EQ(deaths, 15);

  // Dies only when the test ends, after the last check, so the count must still be 15 there.
  Tracked kept(&deaths);
  {
    PointerStack<Tracked> view;
    view.owns = 0;
    view.Push(&kept);
    view.Reset();
    view.Push(&kept);
  }
  EXPECT_EQ(deaths, 15);
}

TEST(PointerStack, DeleteAllCountsOneStepAvailableAgain) {
  // Declared before the stack, whose destructor deletes the last 11 elements and still counts them
  // here.
  int deaths = 0;
  PointerStack<Tracked> stack(10);
  for (int i = 0; i < 12; ++i) stack.Push(new Tracked(&deaths));
  EXPECT_EQ(stack.capacity, 20);
  stack.DeleteAll();
  EXPECT_EQ(deaths, 12);
  EXPECT_EQ(stack.capacity, 10);
  // The kept array is larger, but the 11th element grows it again.
  for (int i = 0; i < 11; ++i) stack.Push(new Tracked(&deaths));
  EXPECT_EQ(stack.capacity, 20);
  EXPECT_EQ(stack.Count(), 11);
}

TEST(U32List, GrowsKeepsOrderAndResets) {
  U32List list(10);
  // No stored value is 0 (the first is 7), so the 0 read at 25 and -1 cannot be an element.
  for (u32 i = 0; i < 25; ++i) list.Push(i * 1000u + 7u);
  EXPECT_EQ(list.capacity, 30);
  ASSERT_EQ(list.Count(), 25);
  for (i32 i = 0; i < 25; ++i) EXPECT_EQ(list.Get(i), (u32)i * 1000u + 7u);
  EXPECT_EQ(list.Get(25), 0u);
  EXPECT_EQ(list.Get(-1), 0u);
  list.Reset();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.capacity, 10);
  list.Push(0xFFFFFFFFu);
  EXPECT_EQ(list.Get(0), 0xFFFFFFFFu);
}

TEST(StringList, KeepsAllNamesInOrder) {
  StringList list(10);
  for (int i = 0; i < 25; ++i) {
    String name;
    name.Format("name %d", i);
    list.Add(name);
  }
  EXPECT_EQ(list.capacity, 30);
  ASSERT_EQ(list.Count(), 25);
  for (int i = 0; i < 25; ++i) {
    String expected;
    expected.Format("name %d", i);
    EXPECT_STREQ(list.Get(i)->CStr(), expected.CStr());
  }
  EXPECT_EQ(list.Get(25), nullptr);
  EXPECT_TRUE(list.items[29].IsEmpty());

  list.Reset();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.capacity, 10);
  list.Add("again");
  EXPECT_STREQ(list.Get(0)->CStr(), "again");
}

TEST(StringList, AddingOneOfItsOwnStringsWhileGrowing) {
  StringList list(2);
  list.Add("first");
  list.Add("second");
  // The argument refers into the full array of 2, so its text has to be copied before the old
  // array goes.
  list.Add(*list.Get(0));  // the array is replaced during this Add
  ASSERT_EQ(list.Count(), 3);
  EXPECT_STREQ(list.Get(2)->CStr(), "first");
}
