#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class DevicesContentEntity;
class LumoraContentEntity;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class QuorvelConfirmationViewController;

// The confirmation of a device reservation. One load pass fetches the
// programme's page texts and the reserved item's catalogue content; then the
// page is laid out and the reminder notice about the reserved device is
// scheduled from the content row "QV_RESERVE_NOTIFICATION". The reservation
// is made before this page opens, so a load that fails never turns it into an
// error page that closes: the failure is reported and logged, and the page
// shows the plain confirmation (the reserved item, manage, OK). The page's
// taps (OK, reserve another, manage, FAQs) run through the tap guard.
class QuorvelConfirmationPresenter : public SalesBasePresenter, public AddNewDeviceDelegate {
public:
    std::shared_ptr<QuorvelConfirmationViewController> viewController() const;
    // The loads' results are read-only from outside: a load pass sets them
    // together (reset() first), so the page is laid out from one pass's answers.
    const std::shared_ptr<rizirara::DevicesContentEntity>& deviceContentEntity() const { return deviceContentEntity_; }
    const std::shared_ptr<rizirara::LumoraContentEntity>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }

    void presentScene() override;
    // One load pass of the page texts and the reserved item's content, then the page.
    virtual void callAPI(const std::string& itemID);
    virtual void getDeviceContent(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                  rizirara::ShowStatusBlock showStatusBlock);
    // The page shows none of the navigation bar's icons.
    void addGlobalIcons() override {}
    bool isKindOf(std::string_view className) const override;

    // OK: back to the root of the stack; the reminder stays pending.
    void okClicked();
    // The device-type picker, in a fresh session of the reservation campaign.
    void reserveAnotherClicked();
    void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) override;
    // The manage page takes this page's place, in the reservation campaign.
    void manageReservation();
    // The programme's FAQ web page (the configured link, none when missing).
    // The page and its action event ("Clicked Quorvel FAQ") are made by
    // QuorvelFAQPage, which the manage page opens the same way, so this
    // presenter has no FAQClickedAnalytics of its own.
    void FAQsClicked();

    // The reminder's delay in seconds from the content row's text: the
    // number it holds when that is a positive, finite number, else 45.
    static double reminderDelay(const std::optional<std::string>& text);

private:
    std::shared_ptr<QuorvelConfirmationPresenter> self();
    void reset();
    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void loadFailed(const std::shared_ptr<ErrorEntity>& error);
    void passEnded(LoadPass pass);
    void scheduleNotification();
    void pushShoppingIntent();
    // Runs a navigation tap of the page through the tap guard.
    void guarded(const char* action, std::function<void(QuorvelConfirmationPresenter&)> work);
    std::string pageName() const;
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    std::shared_ptr<rizirara::DevicesContentEntity> deviceContentEntity_;
    std::shared_ptr<rizirara::LumoraContentEntity> aemContentEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
};

} // namespace veltro
