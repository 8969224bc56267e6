#pragma once

namespace veltro {

// The application's storyboards: each name and the screens its scenes make.
// Registering again replaces the scenes.
class AppStoryboards {
public:
    static void registerAll();
};

} // namespace veltro
