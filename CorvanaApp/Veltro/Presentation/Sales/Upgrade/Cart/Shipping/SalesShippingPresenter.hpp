#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreDelegate.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DispatchGroup;
class View;
} // namespace platform
namespace rizirara {
class DeliveryEntity;
class DeviceShippingOptionsEntity;
class PersonalInfoEntity;
class ShippingEntity;
class ShippingOptionsEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class ListRowDisclaimerCell;
class SalesShippingViewController;

// The checkout's delivery step: ship to the order's address at a chosen speed,
// or pick the device up in a store that has it in stock, on a chosen day and
// time. One load pass runs in two stages (the saved delivery and personal
// information; then the status, the saved shipping choice, the speeds and
// their texts, the delivery kinds, the page texts and the stores with stock
// with the chosen store's slots), then derives the initial choices and builds
// the page; a pass that ends without a record it needs shows its error, or the
// internal error, never a blank page. A failed store search or slot load
// keeps the chosen store, its slots, day and time. A pickup is offered and
// saved only at a store with stock in the current answer, at a slot it lists.
// Continue runs under the base's guard until the save chain has answered.
// Its loads (the page's and a store's slots) hold it weakly and drop the
// answers of a superseded pass: with two loads in flight the one started last
// decides, so a slow answer for a former store never puts its times under the
// store now chosen, and a screen that has gone is not built.
class SalesShippingPresenter : public SalesBasePresenter,
                               public SalesFlowCoordinator,
                               public SalesAddressDelegate,
                               public ListRowCell14ViewDelegate,
                               public ChangeStoreDelegate {
public:
    using Appointments = std::map<platform::TimePoint, std::vector<platform::TimePoint>>;
    using Store = rizirara::FindStoreEntity::Store;

    static constexpr const char* kAppointDate = "APPOINT_DATE";
    static constexpr const char* kAppointTime = "APPOINT_TIME";
    static constexpr const char* kPickupBinding = "PIS";

    std::shared_ptr<SalesShippingViewController> viewController() const;

    // The choices (delivery kind, speed, store, day and time) have getters
    // alone: only the load's defaults and this presenter's taps set them, and
    // Continue checks them against the answer they were chosen from (a store
    // with stock, a slot it lists).
    bool doneSubmitting() const { return doneSubmitting_; }
    void setDoneSubmitting(bool done) { doneSubmitting_ = done; }
    const std::shared_ptr<platform::Button>& continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }
    const std::optional<rizirara::DeviceDeliveryType>& selectedOptionId() const { return selectedOptionId_; }
    const std::optional<std::string>& currentSelectedSTHId() const { return currentSelectedSTHId_; }
    bool showPriceAlert() const { return showPriceAlert_; }
    const std::shared_ptr<rizirara::ShippingEntity>& updatedShippingEntity() const { return updatedShippingEntity_; }
    const std::shared_ptr<rizirara::DeliveryEntity>& deliveryEntity() const { return deliveryEntity_; }
    const std::shared_ptr<rizirara::CartStatusEntity>& cartStatusEntity() const { return cartStatusEntity_; }
    const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity() const { return storeEntity_; }
    const std::optional<Store>& selectedStore() const { return selectedStore_; }
    const std::optional<Appointments>& appointments() const { return appointments_; }
    const std::optional<platform::TimePoint>& selectedAppointmentDay() const { return selectedAppointmentDay_; }
    const std::optional<platform::TimePoint>& selectedAppointmentDateTime() const { return selectedAppointmentDateTime_; }
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemEntity() const { return aemEntity_; }
    // The speed saved on the order when the page loaded, what Continue
    // compares the chosen one against.
    const std::optional<std::string>& initialSelectedSTHId() const { return initialSelectedSTHId_; }
    // What the load pass loaded, and the failures of its loads.
    const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfoEntity() const { return personalInfoEntity_; }
    const std::optional<std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>>& deliveryOptions() const {
        return deliveryOptions_;
    }
    const std::shared_ptr<rizirara::ShippingOptionsEntity>& shippingOptionsEntity() const { return shippingOptionsEntity_; }
    const std::shared_ptr<rizirara::ShippingEntity>& shippingEntity() const { return shippingEntity_; }
    const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& deviceShippingOptionsContent() const {
        return deviceShippingOptionsContent_;
    }
    const std::shared_ptr<ErrorEntity>& shipOptionsError() const { return shipOptionsError_; }
    const std::shared_ptr<ErrorEntity>& shipError() const { return shipError_; }
    const std::shared_ptr<ErrorEntity>& storePickupError() const { return storePickupError_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::shared_ptr<ErrorEntity>& aemError() const { return aemError_; }

    // The whole load pass: on the first appearance and after a completed step.
    void callApi();
    // The page from the current state, without loading; false when a record
    // it needs is missing (nothing is built then).
    bool buildUI();

    // The pickup store of a store answer. With a store saved on the order,
    // that store when it has stock in the answer, else none (no other store
    // is put in its place); without one, the first favourite with stock, else
    // the first store with stock. A chosen day and time go with a store that
    // is no longer the chosen one.
    void setSelectedStore(const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity);
    // The slots of a store, as a load pass of their own: a later load (or
    // page load) drops this one's answer. The page is built again when they
    // arrive; a failure is shown and keeps the slots, day and time.
    void getAppointments(const std::string& storeId);
    // A tap on a day (row id "APPOINT_DATE") or a time ("APPOINT_TIME") entry;
    // an entry that is no longer listed changes nothing.
    void selectedID(std::size_t row, const std::string& itemId);
    void selectedID(const platform::IndexPath& indexpath, const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The day and time rows' cells, kept from one build to the next.
    const std::shared_ptr<ListRowTableViewCell14>& apppointmentDateCell() const { return apppointmentDateCell_; }
    void setApppointmentDateCell(std::shared_ptr<ListRowTableViewCell14> cell) { apppointmentDateCell_ = std::move(cell); }
    const std::shared_ptr<ListRowTableViewCell14>& apppointmentTimeCell() const { return apppointmentTimeCell_; }
    void setApppointmentTimeCell(std::shared_ptr<ListRowTableViewCell14> cell) { apppointmentTimeCell_ = std::move(cell); }
    // The address disclaimer's cell runs its tap, so the page keeps it while it is shown.
    void setAddressDisclaimer(std::shared_ptr<ListRowDisclaimerCell> cell) { addressDisclaimer_ = std::move(cell); }
    // Opens the pickup-store choice ("ChangeStore") over the page, with a Cancel button.
    void presentChangeStoreVC();
    // Cancel on the store choice: it closes and the chosen store's slots load again.
    void closeChangeStore();
    // The store chosen there, with the answer it came from: its slots load,
    // the day and time start empty, and the pickup's page view is reported.
    void seletedStore(const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity,
                      const std::optional<Store>& selectedStore) override;
    // The days of the slots, ascending, and the times of the chosen day in
    // their stored order.
    std::vector<platform::TimePoint> appointmentDays() const;
    std::vector<platform::TimePoint> appointmentTimes() const;

    // A tap on an option row: the row's view carries its option.
    void optionSelected(const std::shared_ptr<platform::View>& row);
    // The continue button: warns of a price change, saves what changed (or
    // what the cart status still lists incomplete), then
    // asks the flow for the next step.
    void handleContinueButtonAction(const std::shared_ptr<platform::Button>& button = nullptr);
    void enableSaveButton();
    // The address card's edit button: pushes the address form ("SalesAddress")
    // with the shown address; the form hands the saved one back here.
    void editShippingAddress(const std::shared_ptr<platform::Button>& button);
    // The address saved on the form becomes the shipping address shown, sent
    // by Continue as a change of the shipping choice.
    void savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) override;
    // The shipping-address disclaimer: pushes the personal information ("SalesPersonalInfo").
    void shippingAddressDisclaimerTap();
    // The store id the cart's delivery record uses: everything after the first "-".
    static std::string getStrippedStoreId(const std::string& storeId);

    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    std::string pageName() const;

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<SalesShippingPresenter> self();
    using ErrorSlot = std::shared_ptr<ErrorEntity> SalesShippingPresenter::*;
    std::function<void(std::shared_ptr<ErrorEntity>)> failureOf(LoadPass pass, std::function<void()> leave,
                                                                ErrorSlot slot);
    // One load of a stage: enters the group, keeps the answer (or the failure
    // in `slot`, reported) for the current pass, leaves the group once.
    template <typename Value>
    using Keep = void (*)(SalesShippingPresenter&, Value);
    template <typename Value, typename Start>
    void runLoad(platform::DispatchGroup group, LoadPass pass, Keep<Value> keep, ErrorSlot slot, bool report,
                 Start start);
    // The stages and loads are private and take the pass they belong to: their
    // answers count only for that pass, which only callApi begins, so none can
    // be run on its own over a newer load.
    void reset();
    void callShippingApi(LoadPass pass);
    void setDefaults();
    void finishLoad(LoadPass pass);
    // Every record the page is built from has been loaded.
    bool hasPageRecords() const;
    std::shared_ptr<ErrorEntity> blockingError() const;

    void getDelivery(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getPersonalInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getCartStatus(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getShippingAddress(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getShippingOptions(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getDeviceShippingOptions(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getDeliveryOptions(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getStoresWithInventory(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);

    // Whether the loaded cart status lists the section incomplete.
    bool orderLacks(rizirara::CartStatusEntity::UpgradeSummarySection section) const;
    // The page view of the pickup option: its stores, or none in stock.
    void reportPISOptionClick();
    // The action of a tapped shipping speed, named by its duration.
    void reportShippingOptionClick(const std::optional<std::string>& shippingOption);
    bool hasEditedSTH() const;
    bool hasEditedPIS() const;
    bool alertPriceChange(std::function<void()> done);
    void continueChain(std::function<void()> done);
    void updateShipping(std::function<void()> done);
    void updateCartShipping(std::function<void()> done);
    void updateDelivery(std::function<void()> done);
    void handleNextVC(std::function<void()> done);
    // The common end of a save: the indicator goes, then `next` or the error.
    rizirara::VoidBlock savedThen(std::function<void()> next, std::function<void()> done);
    rizirara::FailureBlock saveFailed(std::function<void()> done);
    void showSubmitError(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done);

    bool doneSubmitting_ = false;
    std::shared_ptr<platform::Button> continueButton_;
    std::shared_ptr<ListRowDisclaimerCell> addressDisclaimer_;
    std::optional<std::string> initialSelectedSTHId_;
    std::optional<rizirara::DeviceDeliveryType> selectedOptionId_;
    bool showPriceAlert_ = false;
    std::optional<std::string> currentSelectedSTHId_;
    std::shared_ptr<rizirara::PersonalInfoEntity> personalInfoEntity_;
    std::shared_ptr<rizirara::DeliveryEntity> deliveryEntity_;
    std::optional<std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>> deliveryOptions_;
    std::shared_ptr<rizirara::ShippingOptionsEntity> shippingOptionsEntity_;
    std::shared_ptr<ErrorEntity> shipOptionsError_;
    std::shared_ptr<rizirara::ShippingEntity> shippingEntity_;
    std::shared_ptr<ErrorEntity> shipError_;
    std::shared_ptr<ErrorEntity> storePickupError_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<rizirara::ShippingEntity> updatedShippingEntity_;
    std::shared_ptr<ListRowTableViewCell14> apppointmentDateCell_;
    std::shared_ptr<ListRowTableViewCell14> apppointmentTimeCell_;
    std::optional<platform::TimePoint> selectedAppointmentDay_;
    std::optional<platform::TimePoint> selectedAppointmentDateTime_;
    std::shared_ptr<rizirara::FindStoreEntity> storeEntity_;
    std::optional<Store> selectedStore_;
    std::optional<Appointments> appointments_;
    // The slot reads of the store choice count apart from the page's loads:
    // only the latest of them counts, and a page load started since makes it
    // stale too; a slot read never makes the page's own load stale. The latest
    // read, not the last answer, decides: answers may come back out of order,
    // and the slots of a store the person has since left must not replace
    // those of the store now chosen, where a pickup time could then be taken
    // at a store that is not the one saved with the delivery.
    std::uint64_t slotRead_ = 0;
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemEntity_;
    std::shared_ptr<ErrorEntity> aemError_;
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity_;
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> deviceShippingOptionsContent_;
    // Set once a pass has built its page: the rebuilds after taps and slot loads.
    bool pageBuilt_ = false;
};

} // namespace veltro
