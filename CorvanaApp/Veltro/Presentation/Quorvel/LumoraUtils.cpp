/*
 * Decides whether the reservation programme is open and which action a line gets.
 * getLumoraButton() asks isLumoraLive(), then loads the line's reservations, and
 * getLumoraActionItemID() turns the answer into an identifier. No state is kept: the switches are
 * read again at each step. The answers go through shared() instead of capturing `this`.
 */
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "Rizirara/Domain/Care/CareContentInteractor.hpp"
#include "Rizirara/Domain/Care/Entities/ATSTExclusionsEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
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
    // Pre-orders come before the exclusions, so even an excluded account gets true here and
    // nothing is loaded.
    if (isPreOrderLive()) {
        success(true);
        return;
    }
    rizirara::CareContentInteractor().getATSTExclusions(
        [success](std::shared_ptr<rizirara::ATSTExclusionsEntity> exclusions) {
            // An answer without an entity counts as an empty exclusion list.
            const auto excluded = Utils::isCurrentATSTExcluded(
                exclusions ? exclusions->atstLists.lumoraExclusionATST : std::vector<std::string>{});
            // No account data: the programme is not offered to an unknown account.
            success(excluded.value_or(true) ? false : LumoraUtils::shared().isQuorvelLive());
        },
        [success](std::shared_ptr<ErrorEntity>) {
            // When the load fails the account's kind stays unchecked, and the switch alone
            // decides.
            showDebugMessage("Error receiving Lumora Exclusions");
            success(LumoraUtils::shared().isQuorvelLive());
        },
        [](std::function<void()> work) {
            if (work) work();
        });
}

void LumoraUtils::getLumoraButton(const std::string& subscriberID,
                                  std::function<void(std::optional<std::string>)> success,
                                  rizirara::FailureBlock failure, rizirara::ShowStatusBlock showStatusBlock) const {
    isLumoraLive([subscriberID, success, failure, showStatusBlock](bool live) {
        if (!live) {
            // A closed programme is a successful answer without an action; `failure` is not
            // called.
            if (success) success(std::nullopt);
            return;
        }
        rizirara::QuorvelInteractor().subscriberHasReservations(
            subscriberID,
            [success](bool hasReservations) {
                if (success) success(LumoraUtils::shared().getLumoraActionItemID(hasReservations));
            },
            failure, showStatusBlock);
    });
}

std::optional<std::string> LumoraUtils::getLumoraActionItemID(bool hasReservations) const {
    using Ids = VeltroIdentifiers::ActionItemIdentifiers::AccountTab;
    // The quorvel switch wins when both are on: with it a held reservation gives
    // MANAGE_RESERVATION and none gives GET_READY_UPGRADE. Without it a reservation gives
    // PRE_ORDER_UPGRADE, and no reservation gives no action.
    if (isQuorvelLive()) {
        return std::string(hasReservations ? Ids::MANAGE_RESERVATION : Ids::GET_READY_UPGRADE);
    }
    if (hasReservations) return std::string(Ids::PRE_ORDER_UPGRADE);
    return std::nullopt;
}

} // namespace veltro
