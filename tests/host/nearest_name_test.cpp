// "Did you mean": which known name is nearest to one that is not known.
#include <gtest/gtest.h>

#include <string>

#include "host/nearest_name.h"

namespace {

TEST(NearestNameTest, PrefersTheSameLettersThenFewEditsThenTheLongerSharedStart) {
  TArray<const char*> names;
  for (const char* name : {"strRight", "strRepeat", "strReplace", "strLength", "strTok", "-noCase"})
    names.add(name);
  struct Case {
    const char* typed;
    const char* nearest;  // null: none is near enough
  };
  const Case cases[] = {
      {"STRLENGTH", "strLength"},  // only the case differs
      {"strLenght", "strLength"},  // two edits in a long name
      {"strRepla", "strReplace"},  // as near as strRepeat, and it begins as strReplace does
      {"strTo", "strTok"},         // one edit in a short name
      {"strT", nullptr},           // two edits in a short name are too many
      {"strTx", nullptr},          // up to five letters, one edit only
      {"strTxy", "strTok"},        // from six, two
      {"-nocase", "-noCase"},     {"strRightmost", nullptr}, {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const char* found = nearestName(c.typed, names);
    EXPECT_STREQ(found, c.nearest);
  }
  const std::string tooLong(65, 'x');  // longer names are nobody's typo
  TArray<const char*> longNames;
  longNames.add("y");
  const std::string almost = tooLong.substr(1) + "y";
  longNames.add(almost.c_str());
  EXPECT_EQ(nearestName(tooLong.c_str(), longNames), nullptr);
  EXPECT_STREQ(nearestName(tooLong.substr(1).c_str(), longNames), almost.c_str());
}

}  // namespace
