#pragma once

namespace veltro {

// Constants of the application's shared components.
struct VeltroConstants {
    // Point size of chat message text.
    static constexpr int CHAT_TEXT_SIZE = 15;
};

} // namespace veltro
