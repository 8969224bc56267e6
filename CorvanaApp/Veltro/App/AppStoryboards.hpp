#pragma once

namespace veltro {

// The application's storyboards: each name and the screens its scenes make.
// Registering again replaces the scenes. Also adds the screens' cells
// (`AppListRowCells`) and installs the base's hooks (`VeltroScreenHooks`).
class AppStoryboards {
public:
    static void registerAll();
};

} // namespace veltro
