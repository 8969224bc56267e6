#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <string>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class DevicesContentEntity;
class SalesContentEntity;
class SubscriberEntity;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ErrorEntity;
class TradeInDeviceConditionDetailsViewController;

// The trade-in step of an upgrade. Each appearance loads the page content and
// the current line together, then the catalogue content of the line's device;
// with all three the page is laid out. A failure is shown (the line's first,
// then the device content's, then the page's) and closes the screen.
// Continue moves the flow on from this step; nothing is written into the
// shopping session.
class TradeInDeviceConditionDetailsPresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    std::shared_ptr<TradeInDeviceConditionDetailsViewController> viewController() const;
    bool isKindOf(std::string_view className) const override;

    void presentScene() override;
    void continueClicked();

    // What the latest load pass loaded, and its failures. Getters alone: each
    // appearance's pass clears and fills them, and only that pass sets them.
    const std::shared_ptr<rizirara::DevicesContentEntity>& deviceDetailsContentEntity() const {
        return deviceDetailsContentEntity_;
    }
    const std::shared_ptr<rizirara::SalesContentEntity>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity() const { return subscriberEntity_; }
    const std::shared_ptr<ErrorEntity>& aemContentError() const { return aemContentError_; }
    const std::shared_ptr<ErrorEntity>& deviceContentError() const { return deviceContentError_; }
    const std::shared_ptr<ErrorEntity>& subscriberError() const { return subscriberError_; }
    // The continue row is kept here, not on the view manager: a manager is made
    // for one layout and let go, and the row it lays (and wires to this
    // presenter) must stay reachable after it.
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) { continueButton_ = std::move(row); }

private:
    // No held interactor: each appearance's load pass makes its content service
    // per call, as every other load here does.
    std::shared_ptr<TradeInDeviceConditionDetailsPresenter> self();
    rizirara::ShowStatusBlock statusBlock();
    void getAemContent(platform::DispatchGroup group, LoadPass pass);
    void getSubscriber(platform::DispatchGroup group, LoadPass pass);
    void getDeviceDetailContent(const std::string& itemID, platform::DispatchGroup group, LoadPass pass);
    void reset();

    std::shared_ptr<rizirara::DevicesContentEntity> deviceDetailsContentEntity_;
    std::shared_ptr<rizirara::SalesContentEntity> aemContentEntity_;
    std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity_;
    std::shared_ptr<ErrorEntity> aemContentError_;
    std::shared_ptr<ErrorEntity> deviceContentError_;
    std::shared_ptr<ErrorEntity> subscriberError_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
