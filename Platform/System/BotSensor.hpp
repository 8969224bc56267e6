#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Stand-in for the bot-detection sensor SDK. The default reading is an opaque
// Base64 text of a few device facts (model, system, hardware); it holds nothing
// secret.
class BotSensor {
public:
    using Source = std::function<std::optional<std::string>()>;

    static std::optional<std::string> currentSensorData();
    // Replaces the reading (tests); nullptr restores the default.
    static void setSource(Source source);
};

} // namespace platform
