#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesPostData.hpp"

#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::optional<std::string> salesPostData(const nlohmann::json& body) {
    std::string reason;
    auto data = veltro::toData(body, reason);
    if (!data) {
        veltro::showDebugMessage("json error: " + reason, std::nullopt, __FILE__, __func__, __LINE__);
    }
    return data;
}

} // namespace rizirara
