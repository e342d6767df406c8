// The day the module was built, as the compiler writes it ("Jan  8 2025"), or
// the day SOURCE_DATE_EPOCH names, for a build that repeats.
#pragma once

extern const char kBuildDate[];
