#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraReservationsEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class DevicesContentEntity;
class LumoraContentEntity;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class ManageReservationViewController;

// The page that manages the account's device reservations, in the campaign
// of the shopping session: `quorvel` (change, cancel, reserve for another
// line) or `preOrder` (complete the pre-order, change, cancel). One load pass
// fetches the reservations (then the catalogue content of their devices),
// the account's lines and the page texts; a failure is shown and closes the
// page. In an upgrade for a line that holds a reservation the page hands
// over to that reservation's device page at once. Otherwise the view builder
// lays the rows out. Cancel asks first; its Yes runs through the tap guard
// and cancels on the reservation's own line: a reservation of a line the
// account does not have is refused with an error, never cancelled under
// another current line. A cancellation reloads the page.
class ManageReservationPresenter : public SalesBasePresenter,
                                   public SalesFlowCoordinator,
                                   public AddNewDeviceDelegate,
                                   public veltroui::ListRowTableViewManangerDelegate {
public:
    using Reservation = rizirara::LumoraReservationsEntity::Reservations;

    std::shared_ptr<ManageReservationViewController> viewController() const;
    // The loads' results are read-only from outside: a load pass sets them
    // together (reset() first), so the rows are laid out from one pass's answers.
    const std::shared_ptr<rizirara::LumoraReservationsEntity>& reservationsEntity() const { return reservationsEntity_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::shared_ptr<rizirara::DevicesContentEntity>& deviceDetailsContentEntity() const {
        return deviceDetailsContentEntity_;
    }
    const std::optional<rizirara::SubscriberEntityList>& subscriberList() const { return subscriberList_; }
    const std::shared_ptr<rizirara::LumoraContentEntity>& aemContentEntity() const { return aemContentEntity_; }
    std::shared_ptr<platform::Button> addAnotherButton() const { return addAnotherButton_.lock(); }
    void setAddAnotherButton(const std::shared_ptr<platform::Button>& button) { addAnotherButton_ = button; }

    void presentScene() override;
    bool isKindOf(std::string_view className) const override;

    // --- The rows' actions ---
    // Asks whether to cancel; Yes cancels the reservation (`deviceInfo`
    // describes its device to the server).
    void cancelClicked(const Reservation& reserved, const std::string& deviceInfo);
    // Campaign `preOrder`: the pricing options complete the order; any other:
    // the reservation's device page, to change the device.
    void rightButtonClicked(const Reservation& reserved);
    // Asks whether to change the device; Yes opens the device page.
    void editReservationAlert(const Reservation& reserved);
    void addAnotherButtonClicked();
    void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) override;
    void FAQsClicked();
    // The FAQ row's tap.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Only the FAQ row is answered.
    bool answers(const veltroui::ListRowItem& item) const override;

    // --- Loads and the steps of the rows' actions ---
    // One load pass: the reservations (then their devices' content), the
    // account's lines and the page texts, then the page or the device page.
    virtual void callAPI();
    virtual void reset();
    virtual void getReservations(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    virtual void getDevicesContent(platform::DispatchGroup group, LoadPass pass, std::vector<std::string> itemIDs,
                                   rizirara::ShowStatusBlock showStatusBlock);
    virtual void getSubscribersInfo(platform::DispatchGroup group, LoadPass pass,
                                    rizirara::ShowStatusBlock showStatusBlock);
    virtual void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // `done` ends the tap guard of the Yes that asked for it.
    virtual void cancelReservation(const Reservation& reserved, const std::string& deviceInfo,
                                   std::function<void()> done);
    virtual void openDeviceDetailsWithBootstrap(bool popCurrent = false);
    virtual void pushDeviceDetails(bool popCurrent = false);
    virtual void openPricingOptionsPage();
    virtual void setShoppingEntity(const Reservation& reserved);
    // The line of the account with that id becomes the current line; false
    // (the current line unchanged) when the account has no such line.
    virtual bool setCurrentMDN(const std::optional<std::string>& subscriberID);

private:
    std::shared_ptr<ManageReservationPresenter> self();
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave);
    void passEnded(LoadPass pass, bool upgradeUnderWay);
    // An alert with the content's No (the cancel answer, which changes
    // nothing) and Yes (which runs `yes`).
    void presentQuestion(const std::string& title, const std::string& message, std::function<void()> yes);
    std::string getPageName() const;
    void pageDisplayedAnalytics(const std::string& pageName);
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    std::shared_ptr<rizirara::LumoraReservationsEntity> reservationsEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<rizirara::DevicesContentEntity> deviceDetailsContentEntity_;
    std::optional<rizirara::SubscriberEntityList> subscriberList_;
    std::weak_ptr<platform::Button> addAnotherButton_;
    std::shared_ptr<rizirara::LumoraContentEntity> aemContentEntity_;
    bool listShown_ = false;
};

} // namespace veltro
