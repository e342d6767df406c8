/*
 * Picks TAVIX_BUILD_DATE when the build defines it, else the compiler's __DATE__.
 */
#include "frame/build_date.h"

#if defined(TAVIX_BUILD_DATE)
const char kBuildDate[] = TAVIX_BUILD_DATE;
#else
const char kBuildDate[] = __DATE__;
#endif
