/*
 * Checks the Variable edges that scripts do not reach. Out-of-range indexes on a string array are
 * dropped on write and read as empty or zero. A copy keeps its elements when the original is
 * written. A moved-from value is left empty. Values survive the moves that a growing TArray makes.
 */
#include "variable.h"

#include <gtest/gtest.h>

#include <string>

#include "tarray.h"

namespace {

TEST(VariableTest, ArrayElementsStayInRangeAndCopiesShareUntilWritten) {
  Variable array(Variable::TypeStringArray, 2);
  array.setValue("a", 0);
  array.setValue("b", 1);
  // Index 2 is one past the end and -2 is negative, so neither write lands and the count stays 2.
  array.setValue("lost", 2);
  array.setValue("lost", -2);
  array.setValue(7, 0);
  EXPECT_EQ(array.getCount(), 2);
  EXPECT_STREQ(array.getStringValue(0), "a");
  EXPECT_STREQ(array.getStringValue(1), "b");
  EXPECT_STREQ(array.getStringValue(2), "");
  EXPECT_STREQ(array.getStringValue(-1), "");
  EXPECT_EQ(array.getIntValue(-1), 0);

  Variable copy;
  copy = array;
  array.setValue("changed", 0);
  copy.setValue(copy.getStringValue(1), 1);  // from the shared text itself
  EXPECT_EQ(copy.getType(), Variable::TypeStringArray);
  EXPECT_STREQ(copy.getStringValue(0), "a");
  EXPECT_STREQ(array.getStringValue(0), "changed");
  copy = copy;
  EXPECT_STREQ(copy.getStringValue(1), "b");
  Variable moved(static_cast<Variable&&>(copy));
  EXPECT_EQ(copy.getType(), Variable::TypeNone);
  EXPECT_EQ(copy.getCount(), 0);
  // A write at -1 drops the count from 2 to 0, and -1 then reads back "a".
  moved.setValue(moved.getStringValue(0), -1);
  EXPECT_EQ(moved.getCount(), 0);
  EXPECT_STREQ(moved.getStringValue(-1), "a");
  moved.setValue(5, -1);
  EXPECT_EQ(moved.getIntValue(-1), 5);
}

TEST(VariableTest, NewValuesReadEmpty) {
  // An unknown type number becomes TypeNone, with no elements.
  const Variable unknown(static_cast<Variable::VarType>(7), 3);
  EXPECT_EQ(unknown.getType(), Variable::TypeNone);
  EXPECT_EQ(unknown.getCount(), 0);
  EXPECT_STREQ(unknown.getStringValue(-1), "");
  EXPECT_EQ(Variable(Variable::TypeInt).getIntValue(-1), 0);
  Variable array(Variable::TypeStringArray, 3);
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(array.getStringValue(i), "");
  array.setValue(5, -1);
  EXPECT_EQ(array.getCount(), 0);
}

// Values move by their constructors when an array of them grows.
TEST(VariableTest, ArraysOfValuesKeepThemAsTheyGrow) {
  TArray<Variable> values;
  for (int i = 0; i < 40; ++i) {
    Variable value;
    value.setValue(("value " + std::to_string(i) + " of forty").c_str(), -1);
    values.add(value);
  }
  // Removing the first value shifts the other 39 down, so slot i holds value i + 1.
  values.removeAt(0, 1);
  ASSERT_EQ(values.count(), 39);
  for (int i = 0; i < 39; ++i)
    EXPECT_EQ(values[i].getStringValue(-1), "value " + std::to_string(i + 1) + " of forty");
}

}  // namespace
