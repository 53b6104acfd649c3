#pragma once

// Lists ordered by name as the user's locale sorts names ("apfel, Äpfel
// GmbH, Öko, Zander" under a German locale), whatever order the database
// compared them in.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/LocaleFormat.h"

namespace platform {

// Sorts the elements from the position on by the name each has (nameOf),
// in the user's collation; elements of equal names keep their order.
template <class Element, class NameOf>
void SortByName(std::vector<Element>& elements, size_t from, NameOf nameOf) {
  if (from >= elements.size()) return;
  const LocaleInfo locale = UserLocale();
  std::vector<std::pair<std::wstring, size_t>> keys;
  keys.reserve(elements.size() - from);
  for (size_t i = from; i < elements.size(); ++i)
    keys.emplace_back(CollationKey(nameOf(elements[i]), locale), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Element> sorted;
  sorted.reserve(keys.size());
  for (const auto& key : keys) sorted.push_back(std::move(elements[key.second]));
  std::move(sorted.begin(), sorted.end(), elements.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace platform
