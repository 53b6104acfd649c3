#include "common/FieldMap.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The first UTF-16 unit of a code point: the code point itself within the
// basic plane, its high surrogate above it.
uint32_t FirstUtf16Unit(wchar_t c) {
  const uint32_t cp = static_cast<uint32_t>(c);
  return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp;
}

}  // namespace

bool Utf16Less::operator()(std::wstring_view a, std::wstring_view b) const {
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  // Keys share their beginnings ("FLD_003_0..."): equal stretches are passed
  // over four characters at a time, then one at a time to the first difference.
  constexpr size_t kBlock = 4;
  while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock * sizeof(wchar_t)) == 0)
    i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  if (i == n) return a.size() < b.size();
  const uint32_t ca = static_cast<uint32_t>(a[i]);
  const uint32_t cb = static_cast<uint32_t>(b[i]);
  // Within the basic plane a character is its own code unit.
  if (ca < 0x10000 && cb < 0x10000) return ca < cb;
  const uint32_t ua = FirstUtf16Unit(a[i]);
  const uint32_t ub = FirstUtf16Unit(b[i]);
  if (ua != ub) return ua < ub;
  // Same high surrogate: the low surrogates order as the code points do.
  return ca < cb;
}

bool FieldMap::Insert(const FieldId& id, const Value& value) {
  return m_values.emplace(id.Key(), value).second;
}

FieldMap::const_iterator FieldMap::FindEntry(std::wstring_view key, const_iterator after) const {
  if (after != m_values.end()) {
    const auto next = std::next(after);
    if (next != m_values.end() && next->first == key) return next;
  }
  return m_values.find(key);
}

const Value* FieldMap::Find(std::wstring_view key) const {
  const auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}
