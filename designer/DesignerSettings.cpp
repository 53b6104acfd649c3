/*
 * Loads and saves the designer's canvas settings as DWORD values under one subkey of a profile
 * key, with a default for each value that cannot be read. Load fills every field from the store,
 * then ClampToBounds pulls the integer sizes, indices and zoom back into their ranges. A
 * hand-edited or damaged value therefore cannot reach the canvas out of range. Save writes the
 * same names back, with signed fields stored as their unsigned bit pattern, which ReadIntOr turns
 * back into the same signed value.
 */
#include "designer/DesignerSettings.h"

#include <algorithm>

#include "common/RegistryHelpers.h"

namespace designer {
namespace {

// The settings live in one subkey of the given profile key: a profile key "P" gives "P\" followed
// by kSettingsSection.
std::wstring SectionKey(const std::wstring& key) {
  return key + L"\\" + kSettingsSection;
}

// Any status other than kRegSuccess, a missing value included, gives the fallback, never a partly
// read value.
uint32_t ReadOr(const std::wstring& key, const wchar_t* name, uint32_t fallback) {
  uint32_t value = 0;
  return RegReadDword(key, name, &value) == kRegSuccess ? value : fallback;
}

// Signed values round-trip through their bit pattern: a stored 0xFFFFFFFF reads back as -1, and a
// fallback of -1 passes through as 0xFFFFFFFF and back to -1.
int32_t ReadIntOr(const std::wstring& key, const wchar_t* name, int32_t fallback) {
  return static_cast<int32_t>(ReadOr(key, name, static_cast<uint32_t>(fallback)));
}

}  // namespace

DesignerSettings DesignerSettings::Load(int32_t screenPixelsPerInch, const std::wstring& profileKey) {
  const std::wstring key = SectionKey(profileKey);
  DesignerSettings s;
  s.restraint = ReadIntOr(key, L"Restraint", 0);
  s.left = ReadIntOr(key, L"Left", 0);
  s.right = ReadIntOr(key, L"Right", 0);
  s.top = ReadIntOr(key, L"Top", 0);
  s.bottom = ReadIntOr(key, L"Bottom", 0);
  s.width = ReadIntOr(key, L"Width", -1);
  s.height = ReadIntOr(key, L"Height", -1);
  s.colorBg = ReadOr(key, L"ColorBg", 0xFFFFFF);
  s.colorGrid = ReadOr(key, L"ColorGrid", 0xDEDEDE);
  s.colorMargin = ReadOr(key, L"ColorMargin", 0xFF0000);
  s.margin = ReadOr(key, L"Margin", 0) != 0;
  s.grid = ReadOr(key, L"Grid", 0) != 0;
  s.snap = ReadOr(key, L"Snap", 0) != 0;
  s.zoomFactor = ReadOr(key, L"ZoomFactor", 1);
  // A zoom of 0 would scale the whole canvas to nothing, and a huge one
  // (a negative number read unsigned) past any use.
  s.zoomLevel = std::clamp(ReadOr(key, L"ZoomLevel", 100), kMinZoomLevel, kMaxZoomLevel);
  s.units = ReadIntOr(key, L"Units", 0);
  // The default grid is a sixth of an inch on this screen, by integer division: 96 pixels per inch
  // gives 16, before ClampToBounds holds it within kMinGridSize and kMaxGridSize.
  s.gridSize = ReadIntOr(key, L"GridSize", screenPixelsPerInch / 6);
  s.ClampToBounds();
  return s;
}

void DesignerSettings::ClampToBounds() {
  // Restraint and units take only 0, 1 or 2; anything else goes to the nearer end, so 7 becomes 2
  // and -3 becomes 0.
  restraint = std::clamp(restraint, 0, 2);
  units = std::clamp(units, 0, 2);
  // Both sides from the printer, or both stored; a side of 0 takes the
  // canvas window's size.
  if (width == -1 || height == -1) {
    // A lone -1 makes both sides -1, so a stored width of 500 with a height of -1 becomes -1 by -1
    // rather than half a stored size.
    width = height = -1;
  } else {
    width = std::clamp(width, 0, kMaxPaperPixels);
    height = std::clamp(height, 0, kMaxPaperPixels);
  }
  // Each margin ends between 0 and kMaxPaperPixels.
  for (int32_t* margin : {&left, &right, &top, &bottom}) *margin = std::clamp(*margin, 0, kMaxPaperPixels);
  gridSize = std::clamp(gridSize, kMinGridSize, kMaxGridSize);
  // The zoom factor is at least 1, so a stored 0 becomes 1.
  zoomFactor = std::clamp(zoomFactor, 1u, kMaxZoomFactor);
}

void DesignerSettings::Save(const std::wstring& profileKey) const {
  const std::wstring key = SectionKey(profileKey);
  auto write = [&key](const wchar_t* name, uint32_t value) { RegWriteDword(key, name, value); };
  write(L"Restraint", static_cast<uint32_t>(restraint));
  write(L"Left", static_cast<uint32_t>(left));
  write(L"Right", static_cast<uint32_t>(right));
  write(L"Top", static_cast<uint32_t>(top));
  write(L"Bottom", static_cast<uint32_t>(bottom));
  // A width of -1 goes out as 0xFFFFFFFF, which ReadIntOr in Load reads back as -1.
  write(L"Width", static_cast<uint32_t>(width));
  write(L"Height", static_cast<uint32_t>(height));
  write(L"ColorBg", colorBg);
  write(L"ColorGrid", colorGrid);
  write(L"ColorMargin", colorMargin);
  write(L"Margin", margin ? 1 : 0);
  write(L"Grid", grid ? 1 : 0);
  write(L"Snap", snap ? 1 : 0);
  write(L"ZoomFactor", zoomFactor);
  write(L"ZoomLevel", zoomLevel);
  write(L"Units", static_cast<uint32_t>(units));
  write(L"GridSize", static_cast<uint32_t>(gridSize));
}

}  // namespace designer
