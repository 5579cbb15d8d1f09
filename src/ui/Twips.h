#pragma once

// The ward's windows were designed in twips, 1440 to the inch: 15 to a
// pixel on the 96-dpi screens they were drawn for. Designed sizes and grid
// widths keep their twips and become pixels here.
namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels, the remainder dropped.
constexpr int twipsToPixels(int twips) {
  return twips / kTwipsPerPixel;
}

}  // namespace ui
