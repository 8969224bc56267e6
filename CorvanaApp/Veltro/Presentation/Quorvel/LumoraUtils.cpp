#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"

namespace veltro {

LumoraUtils& LumoraUtils::shared() {
    static LumoraUtils utils;
    return utils;
}

bool LumoraUtils::isQuorvelLive() const { return false; }

bool LumoraUtils::isPreOrderLive() const { return false; }

void LumoraUtils::isLumoraLive(std::function<void(bool)> success) const {
    if (success) success(false);
}

void LumoraUtils::getLumoraButton(const std::string&, std::function<void(std::optional<std::string>)> success,
                                  rizirara::FailureBlock, rizirara::ShowStatusBlock) const {
    if (success) success(std::nullopt);
}

std::optional<std::string> LumoraUtils::getLumoraActionItemID(bool) const { return std::nullopt; }

} // namespace veltro
