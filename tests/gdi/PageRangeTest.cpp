// Whether the page ranges chosen in the print dialog name any page of the
// document at all.

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/PrintDialog.h"

namespace {

using platform::gdi::PageRange;
using platform::gdi::RangesNameAPage;

TEST(PageRange, NamesAPageOnlyWhereARangeReachesIntoTheDocument) {
  struct Case {
    const char* what;
    std::vector<PageRange> ranges;
    int pageCount;
    bool namesAPage;
  };
  // Pages count from 1, and an end of 0 leaves a range open to the last page: {2, 0} of two names
  // page 2, while {3, 0} names none. A range that runs past the end still counts, so {1, 5} of two
  // names pages 1 and 2, but {2, 1} names nothing.
  const Case cases[] = {
      {"page 2 of a one-page invoice", {{2, 2}}, 1, false},
      {"pages 2-5 of a one-page invoice", {{2, 5}}, 1, false},
      {"page 1 of a one-page invoice", {{1, 1}}, 1, true},
      {"pages 1-5 of a two-page invoice", {{1, 5}}, 2, true},
      {"page 3 of three", {{3, 3}}, 3, true},
      {"page 4 of three", {{4, 4}}, 3, false},
      {"an open range from page 2 of two", {{2, 0}}, 2, true},
      {"an open range from page 3 of two", {{3, 0}}, 2, false},
      {"pages 4 and 1 of two: the second names one", {{4, 4}, {1, 1}}, 2, true},
      {"pages 3 and 5 of two", {{3, 3}, {5, 5}}, 2, false},
      {"a range ending before it begins", {{2, 1}}, 3, false},
      {"no range at all", {}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One range that names a page is enough, as {4, 4}, {1, 1} of two shows; an empty list names
    // none.
    EXPECT_EQ(RangesNameAPage(c.ranges, c.pageCount), c.namesAPage);
  }
}

}  // namespace
