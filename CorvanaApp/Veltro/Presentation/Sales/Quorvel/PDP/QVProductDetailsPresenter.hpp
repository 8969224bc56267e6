#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBasePresenter.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

class QVProductDetailsViewController;
class QVProductDetailsViewManager;

// The reservation product page: one device of the reservation programme
// (pictures, storage, colours), reserved in the picked storage and colour,
// or put in place of the device of the reservation being changed.
//
// The page shows the session's item. Each load pass (the opening, every
// colour or storage pick) asks at once for the reservable devices, the
// device's catalogue content, the new-device texts and the programme's
// texts, and builds the page when all are in; the answers of a pass that a
// later pick superseded are dropped. While a pass runs, Reserve is disabled,
// so the item reserved is always the item shown. A failed reload goes back
// to the page as last built (its item, product and content); a failure
// before any build closes the page. Reserve posts a new reservation, or,
// while one is being changed, asks first and then changes it; success hands
// the reserved item to the confirmation, failure keeps the page.
class QVProductDetailsPresenter : public PDPBasePresenter {
public:
    QVProductDetailsPresenter();

    std::shared_ptr<QVProductDetailsViewController> viewController() const;
    // Made on first use and kept for the life of the page.
    std::shared_ptr<QVProductDetailsViewManager> viewManager();

    // The load's results are read-only from outside: a load pass sets them,
    // and the rollback of a failed reload must go back to what the last build
    // showed, which a value set from outside would not be.
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::optional<rizirara::SalesItemEntity::DeviceDetails>& lumoraDeviceEntity() const {
        return lumoraDeviceEntity_;
    }
    const std::optional<std::string>& previousItemID() const { return previousItemID_; }
    // Whether a load pass is running.
    bool isLoading() const { return loading_; }

    // Starts the page with the session's item; without one the page shows an
    // internal error ("No itemID") and closes.
    void presentScene() override;
    // One load pass of the item, then the page or the error.
    virtual void callAPI(const std::string& itemID);
    // The reservable device group that holds the item; the item not among
    // them is an internal error.
    virtual void getLumoraDevice(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                 rizirara::ShowStatusBlock showStatusBlock);

    // Enabled exactly when the shown item can be reserved: it is available,
    // it is not the item already reserved, and no load pass is running.
    void manageAddToCartButton() override;
    // The shown item into the session, then the reservation (new or changed).
    virtual void reserveClicked();
    // Asks whether the reservation should be changed; "Yes" changes it.
    virtual void editReservationAlert(std::int64_t uniqueID, const std::string& itemID, const std::string& deviceInfo);
    virtual void putReservation(std::int64_t uniqueID, const std::string& itemID, const std::string& deviceInfo);
    // Back to the reservation wall beneath, or a new wall in the page's place.
    virtual void changeDeviceClicked();

    void colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser, const std::string& id,
                      const std::string& name) override;
    void sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser, const std::string& id,
                     const std::string& size) override;

    // The shown device as the reservation describes it: name, size and colour joined by "+".
    std::string deviceDescription();

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<QVProductDetailsPresenter> self();
    void reset();
    void loadPassEnded(LoadPass pass, const std::string& itemID);
    void postReservation(const std::string& itemID, const std::string& deviceInfo);
    // The request of a reserve or change under the tap guard, with its answers.
    void sendReservation(std::optional<std::int64_t> uniqueID, const std::string& itemID,
                         const std::string& deviceInfo);
    AnalyticsDictionary getQVAdditionalData();
    void pageDisplayedAnalytics();
    void confirmationDisplayedAnalytics(std::string_view key);
    void alertDisplayedAnalytics();

    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<rizirara::SalesItemEntity::DeviceDetails> lumoraDeviceEntity_;
    // The selection of the last build: what a failed reload goes back to.
    std::optional<std::string> previousItemID_;
    std::optional<std::string> previousProductID_;
    bool loading_ = false;
    std::shared_ptr<QVProductDetailsViewManager> viewManager_;
};

} // namespace veltro
