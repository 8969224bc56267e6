#pragma once

namespace veltro {

// The screens' own list-row cells and views, added to the presentation base's
// cell registry (`ApplicationListRowCells`) under their identifiers and nib
// names. Run at launch (by `AppStoryboards::registerAll`) and by tests that
// build the screens' cells without it; safe to call again.
class AppListRowCells {
public:
    static void registerAll();
};

} // namespace veltro
