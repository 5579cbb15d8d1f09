#pragma once

namespace ui {

class FlexGrid;

// For a grid whose shown columns take more width than it shows: the
// columns wider than their headings and texts need give up part of the
// width they do not need, each in proportion to it, until the columns fit
// the width the grid shows beside its vertical scroll bar, or none has any
// left to give. A grid whose columns need more than it shows still scrolls
// sideways. It holds again each time the grid is resized, so the width its
// window finally gives it counts; call it again after setting the widths
// anew.
void fitColumnsInView(FlexGrid& grid);

}  // namespace ui
