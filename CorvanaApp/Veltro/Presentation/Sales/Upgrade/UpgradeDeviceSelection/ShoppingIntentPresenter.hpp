#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraReservationsEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class AddLineEligibilityInfoEntity;
class CartContentEntity;
class DevicesContentEntity;
class ShopComponentsEntity;
}

namespace veltro {

class ShoppingIntentViewController;

// Whom the customer shops for: one of the account's lines (an upgrade) or a
// new line. Every showing of the screen loads the upgrade and add-a-line
// eligibility, the catalogue content of each line's device, the cart page
// texts, the shop content and, while the reservation programme is live, the
// reservations; then it shows the lines of the shopped device type, or goes
// straight to adding a line when the shopped type allows no upgrade or the
// account has no line of it. A tap on a line starts its upgrade; a tap on
// the add-a-line row adds a line.
class ShoppingIntentPresenter : public SalesBasePresenter,
                                public SalesFlowCoordinator,
                                public veltroui::ListRowTableViewManangerDelegate {
public:
    using DeviceType = rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::SubscriptionInfo::SalesDeviceType;
    using Reservation = rizirara::LumoraReservationsEntity::Reservations;

    std::shared_ptr<ShoppingIntentViewController> viewController() const;

    std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> upgradeEligibilityInfoEntity;
    std::shared_ptr<rizirara::AddLineEligibilityInfoEntity> addLineEligibilityInfoEntity;
    // Catalogue content of each line's current device, by the line's item id.
    std::map<std::string, std::shared_ptr<rizirara::DevicesContentEntity>> deviceDetailsContentEntity;
    std::shared_ptr<rizirara::CartContentEntity> cartContentEntity;
    std::shared_ptr<rizirara::ShopComponentsEntity> shopContentEntity;
    // The failure that stops the page (the last one of the pass).
    std::shared_ptr<ErrorEntity> errorEntity;
    std::shared_ptr<rizirara::LumoraReservationsEntity> reservationsEntity;

    bool isKindOf(std::string_view className) const override;
    void presentScene() override;
    virtual void callAPI();
    // The line type that matches the device type shopped for.
    virtual DeviceType getDeviceType() const;

    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Add a line, and the row of a line a tap can act on.
    bool answers(const veltroui::ListRowItem& item) const override;
    virtual void cancelButtonClicked();
    // false: the next screen goes over the shopping intent; true: it takes
    // its place, and a refusal takes the customer back once dismissed.
    virtual void addALine(bool popOnCompletion = false);
    virtual void goToQuorvel(rizirara::ShoppingEntity::Flow flow,
                             const std::optional<std::string>& subscriberID = std::nullopt);
    // The first reservation of that subscriber (an absent id matches a reservation without one).
    virtual std::optional<Reservation> subscriberHasReservation(const std::optional<std::string>& subscriberID) const;
    // The reservations of the account, while the reservation programme is
    // live; otherwise it only leaves the group. A failure stops the page.
    virtual void getReservations(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);

private:
    std::shared_ptr<ShoppingIntentPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    void getupgradeEligibilityInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAddLineEligibilityInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getShopContentEntity(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getDeviceDetailsContent(const std::string& ensembleId, platform::DispatchGroup group, LoadPass pass,
                                 rizirara::ShowStatusBlock status);
    void pageLoaded(LoadPass pass);
    void reportLoadError(const std::shared_ptr<ErrorEntity>& error);
    void pageDisplayedAnalytics();
    void startUpgrade(const rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo& line);
    // The line of a row's id, unless its upgrade is already under way or its
    // eligibility could not be told: a tap on its row does nothing.
    const rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo* actedOnLine(const std::string& id) const;
    void reset();
};

} // namespace veltro
