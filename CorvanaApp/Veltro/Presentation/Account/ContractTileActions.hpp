#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ButtonComponent.hpp"

#include <memory>
#include <optional>

namespace platform {
class Button;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

// What the buttons of the contract tiles ask of the account landing page's
// presenter, and what the tiles read of it.
class ContractTileActions {
public:
    virtual ~ContractTileActions() = default;

    // Opens the upgrade-eligibility pop-up of the current line.
    virtual void setUpUpgradeEligibilityViewController() = 0;
    // The learn-more page of the lease whose sequence number is the sender's tag.
    virtual void showLearnMoreInfo(const platform::Button& sender) = 0;
    // Starts cancelling the pending agreement of the lease whose sequence
    // number is the sender's tag.
    virtual void cancelPendingContract(const platform::Button& sender) = 0;
    // The explanation of upgrade eligibility.
    virtual void showUpgradeEligibilyDescription() = 0;
    // Starts shopping for the line's next device.
    virtual void shopDevicesButton() = 0;
    // The server's row that starts a device upgrade for the user's role, if any.
    virtual std::shared_ptr<veltroui::ListRowItem> getUpgradeEligibilityItem() = 0;
    // The A/B-tested look of the upgrade button, if any.
    virtual std::optional<ButtonComponent> buttonComponent() const = 0;
};

} // namespace veltro
