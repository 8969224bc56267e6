#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Rizirara/Domain/Care/CareContentInteractor.hpp"
#include "Rizirara/Domain/Care/Entities/ATSTExclusionsEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

LumoraUtils& LumoraUtils::shared() {
    static LumoraUtils utils;
    return utils;
}

bool LumoraUtils::isQuorvelLive() const { return ConfigManager().getBoolValueForKey(ConstantsKeys::quorvelLive); }

bool LumoraUtils::isPreOrderLive() const { return ConfigManager().getBoolValueForKey(ConstantsKeys::preOrderLive); }

void LumoraUtils::isLumoraLive(std::function<void(bool)> success) const {
    if (!success) return;
    if (isPreOrderLive()) {
        success(true);
        return;
    }
    rizirara::CareContentInteractor().getATSTExclusions(
        [success](std::shared_ptr<rizirara::ATSTExclusionsEntity> exclusions) {
            const auto excluded = Utils::isCurrentATSTExcluded(
                exclusions ? exclusions->atstLists.lumoraExclusionATST : std::vector<std::string>{});
            if (!excluded) return;  // no account data: no answer
            success(*excluded ? false : LumoraUtils::shared().isQuorvelLive());
        },
        [success](std::shared_ptr<ErrorEntity>) {
            showDebugMessage("Error receiving Lumora Exclusions");
            success(LumoraUtils::shared().isQuorvelLive());
        },
        [](std::function<void()> work) {
            if (work) work();
        });
}

} // namespace veltro
