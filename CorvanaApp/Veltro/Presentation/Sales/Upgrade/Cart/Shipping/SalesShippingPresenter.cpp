#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddressInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <algorithm>

namespace veltro {

namespace sales_shipping_presenter {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
using rizirara::DeviceDeliveryType;
using Section = rizirara::CartStatusEntity::UpgradeSummarySection;

constexpr const char* kShippingContinueTap = "SalesShipping.Continue";
constexpr std::int64_t kPickupDuration = 15;

std::string asText(std::string_view value) { return std::string(value); }

} // namespace sales_shipping_presenter

using namespace sales_shipping_presenter;

std::shared_ptr<SalesShippingPresenter> SalesShippingPresenter::self() {
    return std::static_pointer_cast<SalesShippingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<SalesShippingViewController> SalesShippingPresenter::viewController() const {
    return std::dynamic_pointer_cast<SalesShippingViewController>(viewControllerObject());
}

bool SalesShippingPresenter::isKindOf(std::string_view className) const {
    return className == "SalesShippingPresenter" || SalesBasePresenter::isKindOf(className);
}

std::string SalesShippingPresenter::pageName() const {
    return StringFormatting::format(asText(AnalyticsConstants::SalesConstants::PAGE_NAME_DELIVERY_OPTIONS),
                                    {SalesPresenter::getCartType()});
}

void SalesShippingPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

// The loaded records and errors go; the choices stay until the new pass
// overwrites them.
void SalesShippingPresenter::reset() {
    errorEntity_.reset();
    aemError_.reset();
    shipError_.reset();
    shipOptionsError_.reset();
    storePickupError_.reset();
    cartStatusEntity_.reset();
    personalInfoEntity_.reset();
    storeEntity_.reset();
    deliveryEntity_.reset();
    deliveryOptions_.reset();
    shippingOptionsEntity_.reset();
    shippingEntity_.reset();
    aemEntity_.reset();
    deviceShippingOptionsContent_.reset();
}

// --- Load pass -------------------------------------------------------------------------

// First stage: the saved delivery and the personal information; the second
// stage follows whatever they answered.
void SalesShippingPresenter::callApi() {
    const LoadPass pass = beginLoadPass();
    ++slotRead_;
    pageBuilt_ = false;
    platform::DispatchGroup group;
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getDelivery(group, pass, status);
    getPersonalInfo(group, pass, status);
    std::weak_ptr<SalesShippingPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        presenter->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass)) shown->callShippingApi(pass);
        });
    });
}

void SalesShippingPresenter::callShippingApi(LoadPass pass) {
    platform::DispatchGroup group;
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getCartStatus(group, pass, status);
    getShippingAddress(group, pass, status);
    getShippingOptions(group, pass, status);
    getDeviceShippingOptions(group, pass, status);
    getDeliveryOptions(group, pass, status);
    getAemContent(group, pass, status);
    getStoresWithInventory(group, pass, status);
    std::weak_ptr<SalesShippingPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        presenter->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass)) shown->finishLoad(pass);
        });
    });
}

void SalesShippingPresenter::finishLoad(LoadPass pass) {
    setDefaults();
    // The saved kind's own failure counts once every record is there; while
    // one is missing, the failure of the records comes first.
    auto error = hasPageRecords() ? blockingError() : nullptr;
    if (error) {
        failLoad(pass, error, true);
    } else if (buildUI()) {
        pageBuilt_ = true;
        loadSucceeded(pass);
    } else {
        // A record is missing: the failure of the records in their order, else
        // the saved kind's own; where no load said why, nothing to show is a failure.
        const auto savedKind = blockingError();
        failLoad(pass, shipOptionsError_ ? shipOptionsError_
                       : aemError_      ? aemError_
                       : errorEntity_   ? errorEntity_
                       : savedKind      ? savedKind
                                        : PaymentFormLoads::internalError(),
                 true);
    }
    lowerFunnelPageDisplayedAnalytics(std::nullopt, pageName());
}

// The failure of the saved kind's own record stops the page.
std::shared_ptr<ErrorEntity> SalesShippingPresenter::blockingError() const {
    if (!deliveryEntity_) return nullptr;
    if (deliveryEntity_->deliveryType == DeviceDeliveryType::STH) return shipError_;
    if (deliveryEntity_->deliveryType == DeviceDeliveryType::PIS) return storePickupError_;
    return nullptr;
}

void SalesShippingPresenter::setDefaults() {
    if (shippingEntity_) {
        initialSelectedSTHId_ = shippingEntity_->code;
        currentSelectedSTHId_ = shippingEntity_->code;
        updatedShippingEntity_ = shippingEntity_->copy();
    } else {
        updatedShippingEntity_ = std::make_shared<rizirara::ShippingEntity>(std::nullopt, nullptr);
    }
    if (shippingOptionsEntity_) {
        updatedShippingEntity_->isShippingAddressAlterable = shippingOptionsEntity_->isShippingAddressAlterable;
    } else {
        updatedShippingEntity_->isShippingAddressAlterable.reset();
    }
    if (!deliveryEntity_) return;
    selectedOptionId_ = deliveryEntity_->deliveryType;
    const auto saved = deliveryEntity_->storeAppointment ? toLocalDate(*deliveryEntity_->storeAppointment) : std::nullopt;
    if (!saved) return;
    // The saved slot belongs to the saved store: it counts only while that store is chosen.
    if (!selectedStore_) return;
    const auto day = getCurrentDate(*saved);
    selectedAppointmentDay_ = day;
    selectedAppointmentDateTime_ = *saved;
    // The order holds the slot, so the store may no longer list it as free: it is offered again.
    if (!appointments_) return;
    auto& times = (*appointments_)[day];
    if (std::find(times.begin(), times.end(), *saved) == times.end()) {
        times.push_back(*saved);
        std::sort(times.begin(), times.end());
    }
}

bool SalesShippingPresenter::hasPageRecords() const {
    return personalInfoEntity_ && deliveryEntity_ && deliveryOptions_ && shippingOptionsEntity_ &&
           deviceShippingOptionsContent_ && aemEntity_;
}

bool SalesShippingPresenter::buildUI() {
    if (!hasPageRecords()) return false;
    addressDisclaimer_.reset();
    SalesShippingViewBuilder builder(self(), deliveryEntity_, *deliveryOptions_, updatedShippingEntity_,
                                     shippingOptionsEntity_, aemEntity_->components.componentProperties,
                                     deviceShippingOptionsContent_);
    builder.buildUI();
    enableSaveButton();
    return true;
}

// The failure of one load: kept in `slot` (when given) and reported at once.
std::function<void(std::shared_ptr<ErrorEntity>)> SalesShippingPresenter::failureOf(LoadPass pass,
                                                                                    std::function<void()> leave,
                                                                                    ErrorSlot slot) {
    std::weak_ptr<SalesShippingPresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak, slot](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            if (!error) error = PaymentFormLoads::internalError();
            if (slot) (*presenter).*slot = error;
            presenter->reportErrorAnalytics(error);
        },
        std::move(leave));
}

template <typename Value, typename Start>
void SalesShippingPresenter::runLoad(platform::DispatchGroup group, LoadPass pass, Keep<Value> keep, ErrorSlot slot,
                                     bool report, Start start) {
    group.enter();
    std::weak_ptr<SalesShippingPresenter> weak = self();
    const std::function<void()> leave = [group]() mutable { group.leave(); };
    auto failure = report ? failureOf(pass, leave, slot) : answerFor<ErrorPtr>(pass, {}, leave);
    start(answerFor<Value>(
              pass,
              [weak, keep](Value value) {
                  if (auto presenter = weak.lock()) keep(*presenter, std::move(value));
              },
              leave),
          std::move(failure));
}

void SalesShippingPresenter::getDelivery(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status) {
    errorEntity_.reset();
    deliveryEntity_.reset();
    runLoad<std::shared_ptr<rizirara::DeliveryEntity>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::DeliveryEntity> delivery) {
            presenter.deliveryEntity_ = delivery;
            const bool pickup = delivery && delivery->deliveryType == DeviceDeliveryType::PIS;
            presenter.selectedOptionId_ = pickup ? DeviceDeliveryType::PIS : DeviceDeliveryType::STH;
        },
        &SalesShippingPresenter::errorEntity_, true, [status](auto success, auto failure) {
            rizirara::SalesDeliveryInteractor().getCartDeliveryDetails(success, failure, status);
        });
}

void SalesShippingPresenter::getPersonalInfo(platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock status) {
    errorEntity_.reset();
    personalInfoEntity_.reset();
    runLoad<std::shared_ptr<rizirara::PersonalInfoEntity>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::PersonalInfoEntity> info) {
            presenter.personalInfoEntity_ = std::move(info);
        },
        &SalesShippingPresenter::errorEntity_, true, [status](auto success, auto failure) {
            rizirara::SalesPersonalInfoInteractorImpl().getPersonalInfo(success, failure, status);
        });
}

void SalesShippingPresenter::getCartStatus(platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock status) {
    runLoad<std::shared_ptr<rizirara::CartStatusEntity>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::CartStatusEntity> cartStatus) {
            presenter.cartStatusEntity_ = std::move(cartStatus);
        },
        nullptr, true, [status](auto success, auto failure) {
            rizirara::CartStatusInteractor().getCartStatus(success, failure, status);
        });
}

void SalesShippingPresenter::getShippingAddress(platform::DispatchGroup group, LoadPass pass,
                                                rizirara::ShowStatusBlock status) {
    shipError_.reset();
    shippingEntity_.reset();
    runLoad<std::shared_ptr<rizirara::ShippingEntity>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::ShippingEntity> shipping) {
            presenter.shippingEntity_ = std::move(shipping);
        },
        &SalesShippingPresenter::shipError_, true, [status](auto success, auto failure) {
            rizirara::SalesShippingInteractor().getShippingAddress(success, failure, status);
        });
}

void SalesShippingPresenter::getShippingOptions(platform::DispatchGroup group, LoadPass pass,
                                                rizirara::ShowStatusBlock status) {
    shipOptionsError_.reset();
    shippingOptionsEntity_.reset();
    runLoad<std::shared_ptr<rizirara::ShippingOptionsEntity>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::ShippingOptionsEntity> options) {
            presenter.shippingOptionsEntity_ = std::move(options);
        },
        &SalesShippingPresenter::shipOptionsError_, true, [status](auto success, auto failure) {
            rizirara::SalesShippingInteractor().getShippingOptions(success, failure, status);
        });
}

// Its failure is neither kept nor reported; the page then ends with the internal error.
void SalesShippingPresenter::getDeviceShippingOptions(platform::DispatchGroup group, LoadPass pass,
                                                      rizirara::ShowStatusBlock status) {
    deviceShippingOptionsContent_.reset();
    runLoad<std::shared_ptr<rizirara::DeviceShippingOptionsEntity>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::DeviceShippingOptionsEntity> content) {
            presenter.deviceShippingOptionsContent_ = std::move(content);
        },
        nullptr, false, [status](auto success, auto failure) {
            rizirara::SalesContentInteractorImpl().getDeviceShippingOptions(success, failure, status);
        });
}

void SalesShippingPresenter::getDeliveryOptions(platform::DispatchGroup group, LoadPass pass,
                                                rizirara::ShowStatusBlock status) {
    deliveryOptions_.reset();
    runLoad<std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>> options) {
            presenter.deliveryOptions_ = std::move(options);
        },
        nullptr, true, [status](auto success, auto failure) {
            rizirara::SalesDeliveryInteractor().getDeliveryOptions(success, failure, status);
        });
}

void SalesShippingPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock status) {
    aemError_.reset();
    aemEntity_.reset();
    runLoad<std::shared_ptr<rizirara::UpgradeSummaryContent>>(
        group, pass,
        [](SalesShippingPresenter& presenter, std::shared_ptr<rizirara::UpgradeSummaryContent> content) {
            presenter.aemEntity_ = std::move(content);
        },
        &SalesShippingPresenter::aemError_, true, [status](auto success, auto failure) {
            rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(success, failure, status);
        });
}

// The stores with stock near the saved store, else the device, else the
// buyer's ZIP code; then the chosen store's slots, inside the same stage.
void SalesShippingPresenter::getStoresWithInventory(platform::DispatchGroup group, LoadPass pass,
                                                    rizirara::ShowStatusBlock status) {
    group.enter();
    storePickupError_.reset();
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<std::string> searchText;
    if (deliveryEntity_ && deliveryEntity_->storeAddress) {
        searchText = deliveryEntity_->storeAddress->zip;
    } else if (const auto location = Utils::getLocationIfAuthorized()) {
        latitude = location->latitude;
        longitude = location->longitude;
    } else if (personalInfoEntity_ && personalInfoEntity_->address) {
        searchText = personalInfoEntity_->address->zip;
    }
    storeEntity_.reset();
    std::weak_ptr<SalesShippingPresenter> weak = self();
    const std::function<void()> leave = [group]() mutable { group.leave(); };
    const auto failed = [weak, pass, leave](ErrorPtr error) {
        auto presenter = weak.lock();
        if (presenter && presenter->isCurrentLoadPass(pass)) {
            // The chosen store, its slots, day and time stay as they were.
            presenter->storePickupError_ = error ? error : PaymentFormLoads::internalError();
            presenter->reportErrorAnalytics(presenter->storePickupError_);
        }
        leave();
    };
    rizirara::FindStoreInteractor().getStoresWithInventory(
        latitude, longitude, searchText,
        [weak, pass, leave, failed, status](std::shared_ptr<rizirara::FindStoreEntity> stores) {
            auto presenter = weak.lock();
            if (!presenter || !presenter->isCurrentLoadPass(pass)) {
                leave();
                return;
            }
            presenter->storeEntity_ = stores;
            if (stores) presenter->setSelectedStore(stores);
            if (!presenter->selectedStore_) {
                // No store of the answer has the device in stock (the saved store
                // among them): the saved store's slots are not asked for, and the
                // old ones go, since a slot there would offer a pickup the store
                // cannot hand over.
                presenter->appointments_.reset();
                leave();
                return;
            }
            rizirara::FindStoreInteractor().getStoreAppointments(
                presenter->selectedStore_->storeId,
                [weak, pass, leave](std::optional<Appointments> slots) {
                    auto shown = weak.lock();
                    if (shown && shown->isCurrentLoadPass(pass)) shown->appointments_ = slots.value_or(Appointments{});
                    leave();
                },
                failed, status);
        },
        failed, status);
}

// --- Pickup store and slots ------------------------------------------------------------

void SalesShippingPresenter::setSelectedStore(const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity) {
    const auto withStock = storeEntity ? storeEntity->getStoresWithInventory() : std::nullopt;
    const auto savedId = deliveryEntity_ ? deliveryEntity_->storeId : std::nullopt;
    const auto previous = selectedStore_;
    selectedStore_.reset();
    if (savedId) {
        if (withStock) {
            for (const auto& store : *withStock) {
                if (getStrippedStoreId(store.storeId) == *savedId) {
                    selectedStore_ = store;
                    break;
                }
            }
        }
    } else if (const auto favourites = storeEntity ? storeEntity->getFavouriteStoresWithInventory() : std::nullopt;
               favourites && !favourites->empty()) {
        selectedStore_ = favourites->front();
    } else if (withStock && !withStock->empty()) {
        selectedStore_ = withStock->front();
    }
    // A chosen day and time belong to the store they were chosen at.
    if (!selectedStore_ || !previous || previous->storeId != selectedStore_->storeId) {
        selectedAppointmentDay_.reset();
        selectedAppointmentDateTime_.reset();
    }
}

void SalesShippingPresenter::getAppointments(const std::string& storeId) {
    std::weak_ptr<SalesShippingPresenter> weak = self();
    const auto read = ++slotRead_;
    rizirara::FindStoreInteractor().getStoreAppointments(
        storeId,
        [weak, read](std::optional<Appointments> slots) {
            auto presenter = weak.lock();
            if (!presenter || presenter->slotRead_ != read) return;
            presenter->appointments_ = slots.value_or(Appointments{});
            presenter->indicateNotLoading([weak] {
                if (auto shown = weak.lock()) shown->buildUI();
            });
        },
        [weak, read](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter || presenter->slotRead_ != read) return;
            if (!error) error = PaymentFormLoads::internalError();
            presenter->indicateNotLoading([weak, error] {
                auto shown = weak.lock();
                if (!shown) return;
                shown->reportErrorAnalytics(error);
                // A store confirmed on the store choice emptied the slots without a
                // rebuild: the page is drawn again so that it shows that store, not
                // the former store's times, under the error.
                shown->buildUI();
                shown->handleError(error, shown->viewController(), true);
            });
        },
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

std::vector<platform::TimePoint> SalesShippingPresenter::appointmentDays() const {
    std::vector<platform::TimePoint> days;
    if (!appointments_) return days;
    for (const auto& [day, times] : *appointments_) days.push_back(day);
    return days; // the map keeps its keys ascending
}

std::vector<platform::TimePoint> SalesShippingPresenter::appointmentTimes() const {
    if (!appointments_ || !selectedAppointmentDay_) return {};
    const auto found = appointments_->find(*selectedAppointmentDay_);
    return found == appointments_->end() ? std::vector<platform::TimePoint>{} : found->second;
}

// Every tap ends with the page drawn again and Continue weighed again, also a
// tap that changes nothing (another row's id, an entry past the list, a time
// while no day is chosen): the tapped cell has already marked its entry, and
// the rows it shows may be those of a store the person has since left (a store
// confirmed on the store choice empties the slots before its own arrive), so
// only a redraw makes the page show the day and time that are held.
void SalesShippingPresenter::selectedID(std::size_t row, const std::string& itemId) {
    if (itemId == kAppointDate) {
        const auto days = appointmentDays();
        if (!appointments_) {
            selectedAppointmentDay_.reset();
            selectedAppointmentDateTime_.reset();
        } else if (row < days.size()) {
            selectedAppointmentDay_ = days[row];
            selectedAppointmentDateTime_.reset();
        }
    } else if (itemId == kAppointTime && selectedAppointmentDay_) {
        // A day whose slots are no longer held (a reload of the store's slots
        // left it out) has no time to keep: the time held for it goes too.
        const bool dayListed = appointments_ && appointments_->contains(*selectedAppointmentDay_);
        const auto times = appointmentTimes();
        if (!dayListed) {
            selectedAppointmentDateTime_.reset();
        } else if (row < times.size()) {
            selectedAppointmentDateTime_ = times[row];
        }
    }
    buildUI();
    enableSaveButton();
}

void SalesShippingPresenter::selectedID(const platform::IndexPath& indexpath,
                                        const std::shared_ptr<veltroui::ListRowItem>& item) {
    // No item, or no row: nothing is chosen, and the page is drawn again as for any tap.
    const bool listed = item && indexpath.row >= 0;
    selectedID(listed ? static_cast<std::size_t>(indexpath.row) : 0, listed ? item->id : std::string());
}

void SalesShippingPresenter::presentChangeStoreVC() {
    auto screen = viewController();
    auto chooser = std::dynamic_pointer_cast<ChangeStoreViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getChangeStoreScreenStoryboard()));
    if (!chooser || !screen) return;
    auto navigation = std::make_shared<platform::NavigationController>(chooser);
    std::weak_ptr<SalesShippingPresenter> weak = self();
    chooser->navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::system(platform::BarButtonItem::SystemItem::cancel, [weak] {
            if (auto presenter = weak.lock()) presenter->closeChangeStore();
        }));
    chooser->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
    chooser->setSelectedStore(selectedStore_);
    chooser->setAemContent(aemEntity_ ? std::optional(aemEntity_->components.componentProperties) : std::nullopt);
    chooser->setDelegate(self());
    // The screen's dismissal callback in the kit is left unset; the screens
    // here have none: Cancel ends in closeChangeStore and a
    // choice in the delegate, and nothing else is told of the dismissal.
    screen->present(navigation, true);
}

void SalesShippingPresenter::seletedStore(const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity,
                                          const std::optional<Store>& selectedStore) {
    storeEntity_ = storeEntity;
    selectedStore_ = selectedStore;
    appointments_.reset();
    selectedAppointmentDay_.reset();
    selectedAppointmentDateTime_.reset();
    if (!selectedStore_) return;
    getAppointments(selectedStore_->storeId);
    reportPISOptionClick();
}

void SalesShippingPresenter::closeChangeStore() {
    if (auto screen = viewController()) screen->dismiss(true);
    if (selectedStore_) getAppointments(selectedStore_->storeId);
}

void SalesShippingPresenter::editShippingAddress(const std::shared_ptr<platform::Button>& button) {
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    auto form = Utils::getStoryboardInitialViewController(SalesControllerManager::getEditAddressStoryboard());
    // A screen that cannot take the address and hand the saved one back is
    // not the address form: it is not shown.
    auto inputs = std::dynamic_pointer_cast<SalesAddressInputs>(form);
    if (!inputs || !navigation) return;
    const auto* shown = button ? std::any_cast<std::shared_ptr<rizirara::AddressEntity>>(&button->bindingData())
                               : nullptr;
    // A button that carries no address (the card shows none yet) opens the
    // form on the working choice's address, where one was saved in the form
    // before, so that it is not typed again.
    inputs->setAddressToChange(shown                    ? *shown
                               : updatedShippingEntity_ ? updatedShippingEntity_->alternateShippingAddress
                                                        : nullptr);
    inputs->setAddressDelegate(self());
    navigation->pushViewController(form, true);
}

void SalesShippingPresenter::savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) {
    if (!address) return;
    // The form opens from a built page, where the working choice exists; were
    // it missing, the saved address is kept on a new one rather than dropped.
    if (!updatedShippingEntity_) updatedShippingEntity_ = std::make_shared<rizirara::ShippingEntity>(std::nullopt, nullptr);
    updatedShippingEntity_->alternateShippingAddress = address;
    // A pass that ended in its error (or is still loading) has no page to
    // redraw: the address is kept for the page of the next pass, not drawn
    // behind the error.
    if (pageBuilt_) buildUI();
    enableSaveButton();
}

void SalesShippingPresenter::shippingAddressDisclaimerTap() {
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    auto form = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getPersonalInfoStoryboard()));
    if (!form || !navigation) return;
    // Opened from here: its address form carries the legal text, and Continue comes back to this step.
    form->setLaunchFromShippingOrPayment(true);
    navigation->pushViewController(form, true);
}

std::string SalesShippingPresenter::getStrippedStoreId(const std::string& storeId) {
    const auto dash = storeId.find('-');
    return dash == std::string::npos ? storeId : storeId.substr(dash + 1);
}

// --- Choice and continue ---------------------------------------------------------------

void SalesShippingPresenter::optionSelected(const std::shared_ptr<platform::View>& row) {
    const auto* binding = row ? std::any_cast<std::string>(&row->bindingData()) : nullptr;
    if (!binding) return;
    const std::string code = *binding;
    if (code == kPickupBinding) {
        selectedOptionId_ = DeviceDeliveryType::PIS;
        currentSelectedSTHId_.reset();
        reportPISOptionClick();
    } else {
        selectedOptionId_ = DeviceDeliveryType::STH;
        currentSelectedSTHId_ = code;
        if (updatedShippingEntity_) updatedShippingEntity_->code = code;
        if (shippingOptionsEntity_) {
            for (const auto& option : shippingOptionsEntity_->shippingOptions) {
                if (option && option->code == code) reportShippingOptionClick(option->shippingDuration);
            }
        }
    }
    enableSaveButton();
    buildUI();
}

// A speed without its duration has no name to report.
void SalesShippingPresenter::reportShippingOptionClick(const std::optional<std::string>& shippingOption) {
    if (!shippingOption) return;
    trackAction(asText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                StringFormatting::format("Clicked - %@", {*shippingOption}), pageName(),
                AnalyticsDictionary{
                    {asText(AnalyticsConstants::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                     asText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)}});
}

// The pickup's page view tells what the section shows: the store options, or
// that no store has the device. A saved store without stock in this answer is
// not offered (the section says no store has it), so it is reported as such.
void SalesShippingPresenter::reportPISOptionClick() {
    using Pages = AnalyticsConstants::SalesConstants;
    if (selectedStore_) {
        lowerFunnelPageDisplayedAnalytics(
            std::nullopt, StringFormatting::format(asText(Pages::PAGE_NAME_UPGRADE_PIS_OPTION), {getCartType()}));
    } else {
        lowerFunnelPageDisplayedAnalytics(
            AnalyticsDictionary{{asText(AnalyticsConstants::KeyDefinitions::KEY_APP_MESSAGE),
                                 asText(Pages::PAGE_NAME_UPGRADE_PIS_NOSTOCK_MESSAGE)}},
            StringFormatting::format(asText(Pages::PAGE_NAME_UPGRADE_PIS_ERROR), {getCartType()}));
    }
}

// A pickup needs a store with stock in this answer and a slot it lists.
void SalesShippingPresenter::enableSaveButton() {
    bool enabled = true;
    showPriceAlert_ = false;
    if (selectedOptionId_ == DeviceDeliveryType::STH) {
        showPriceAlert_ = currentSelectedSTHId_ && currentSelectedSTHId_ != initialSelectedSTHId_;
    }
    // Off, Continue says what the pickup waits for: a store, then its day and time.
    std::string waitsFor;
    if (selectedOptionId_ == DeviceDeliveryType::PIS) {
        const auto times = appointmentTimes();
        const bool timed = selectedAppointmentDateTime_ &&
                           std::find(times.begin(), times.end(), *selectedAppointmentDateTime_) != times.end();
        enabled = storeEntity_ && selectedStore_ && timed;
        if (!enabled) waitsFor = storeEntity_ && selectedStore_ ? "Sales.Delivery.Continue.NeedsTime" : "Sales.Delivery.Continue.NeedsStore";
    }
    if (!continueButton_) return;
    continueButton_->setEnabled(enabled);
    continueButton_->setDisabledReason(waitsFor.empty() ? std::string() : getLocalizedString(waitsFor));
}

void SalesShippingPresenter::handleContinueButtonAction(const std::shared_ptr<platform::Button>& button) {
    std::weak_ptr<SalesShippingPresenter> weak = self();
    runGuardedTap(
        kShippingContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->continueChain(std::move(done));
        },
        button ? std::static_pointer_cast<platform::Control>(button)
               : std::static_pointer_cast<platform::Control>(continueButton_));
}

void SalesShippingPresenter::continueChain(std::function<void()> done) {
    if (showPriceAlert_) {
        showPriceAlert_ = false;
        // Without the alert's texts the same tap saves: a Continue that shows
        // nothing and saves nothing would leave the person tapping again.
        if (alertPriceChange(done)) return;
    }
    // A choice the cart holds already is still sent while the checkout lists
    // its section incomplete: the order has not been given it yet.
    if (selectedOptionId_ == DeviceDeliveryType::STH &&
        (hasEditedSTH() || orderLacks(Section::SHIPPING_INFO) || orderLacks(Section::DELIVERY_INFO))) {
        if (updatedShippingEntity_) updatedShippingEntity_->code = currentSelectedSTHId_;
        updateShipping(std::move(done));
    } else if (selectedOptionId_ == DeviceDeliveryType::PIS && (hasEditedPIS() || orderLacks(Section::DELIVERY_INFO))) {
        updateDelivery(std::move(done));
    } else {
        handleNextVC(std::move(done));
    }
}

// False when the content lacks the alert's texts (no alert is shown then).
bool SalesShippingPresenter::alertPriceChange(std::function<void()> done) {
    auto screen = viewController();
    if (!aemEntity_ || !screen) return false;
    const auto& texts = aemEntity_->components.componentProperties;
    if (texts.shippingPriceChange.empty() || texts.shippingPriceChangeMessage.empty()) return false;
    auto alert = veltroui::BaseAlertController::make(texts.shippingPriceChange, texts.shippingPriceChangeMessage,
                                                     platform::AlertController::Style::alert);
    std::weak_ptr<SalesShippingPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel,
                                                 [weak, done](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) presenter->handleNextVC(done);
                                                     else done();
                                                 }));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Continue"), platform::AlertAction::Style::standard,
                                                 [weak, done](platform::AlertAction&) {
                                                     if (auto presenter = weak.lock()) presenter->continueChain(done);
                                                     else done();
                                                 }));
    screen->present(alert, true);
    return true;
}

bool SalesShippingPresenter::orderLacks(Section section) const {
    return cartStatusEntity_ && cartStatusEntity_->isIncomplete(section);
}

bool SalesShippingPresenter::hasEditedSTH() const {
    const std::optional<DeviceDeliveryType> saved =
        deliveryEntity_ ? std::optional<DeviceDeliveryType>(deliveryEntity_->deliveryType) : std::nullopt;
    if (selectedOptionId_ != saved) return true;
    if (currentSelectedSTHId_ != initialSelectedSTHId_) return true;
    return !updatedShippingEntity_ || !updatedShippingEntity_->isEqual(shippingEntity_);
}

bool SalesShippingPresenter::hasEditedPIS() const {
    if (!deliveryEntity_ || !deliveryEntity_->storeId || !deliveryEntity_->storeAppointment) return true;
    const auto saved = toLocalDate(*deliveryEntity_->storeAppointment);
    if (!saved || saved != selectedAppointmentDateTime_) return true;
    if (!selectedStore_) return false;
    return getStrippedStoreId(selectedStore_->storeId) != *deliveryEntity_->storeId;
}

// A save's answer holds the presenter weakly rather than strongly: deferred
// work never keeps a screen's presenter alive. A presenter that is gone has
// left the step, so nothing that would follow the save (the shipping save
// after the switch, the next step) runs; the tap guard is released either way.
rizirara::VoidBlock SalesShippingPresenter::savedThen(std::function<void()> next, std::function<void()> done) {
    std::weak_ptr<SalesShippingPresenter> weak = self();
    return [weak, next = std::move(next), done = std::move(done)] {
        auto presenter = weak.lock();
        if (!presenter) return done();
        presenter->indicateNotLoading(next);
    };
}

rizirara::FailureBlock SalesShippingPresenter::saveFailed(std::function<void()> done) {
    std::weak_ptr<SalesShippingPresenter> weak = self();
    return [weak, done = std::move(done)](ErrorPtr error) {
        auto presenter = weak.lock();
        if (!presenter) return done();
        if (!error) error = PaymentFormLoads::internalError();
        presenter->indicateNotLoading([weak, error, done] {
            if (auto shown = weak.lock()) shown->showSubmitError(error, done);
            else done();
        });
    };
}

void SalesShippingPresenter::showSubmitError(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done) {
    reportErrorAnalytics(error);
    handleError(error, viewController(), false);
    done();
}

// A shipment is first told to the cart's delivery when the cart holds a
// pickup, or holds no delivery choice yet.
void SalesShippingPresenter::updateShipping(std::function<void()> done) {
    if ((deliveryEntity_ && deliveryEntity_->deliveryType == DeviceDeliveryType::PIS) ||
        orderLacks(Section::DELIVERY_INFO)) {
        std::weak_ptr<SalesShippingPresenter> weak = self();
        auto next = [weak, done] {
            if (auto presenter = weak.lock()) presenter->updateCartShipping(done);
            else done();
        };
        rizirara::SalesDeliveryInteractor().updateCartDelivery(
            std::make_shared<rizirara::DeliveryEntity>(DeviceDeliveryType::STH), savedThen(next, done), saveFailed(done),
            PaymentFormLoads::loadingBlock(appBaseWeak(), true));
        return;
    }
    updateCartShipping(std::move(done));
}

void SalesShippingPresenter::updateCartShipping(std::function<void()> done) {
    // Nothing to send is told, never a silent stay (after a switch to shipping
    // the indicator has gone and the step would look stuck).
    if (!updatedShippingEntity_) return showSubmitError(PaymentFormLoads::internalError(), std::move(done));
    std::weak_ptr<SalesShippingPresenter> weak = self();
    auto next = [weak, done] {
        if (auto presenter = weak.lock()) presenter->handleNextVC(done);
        else done();
    };
    rizirara::SalesShippingInteractor().updateShippingAddress(updatedShippingEntity_, savedThen(next, done),
                                                              saveFailed(done),
                                                              PaymentFormLoads::loadingBlock(appBaseWeak(), true));
}

// Only a store with stock in this answer, at a slot it lists, with the
// buyer's contact; anything short of that is an error, never a silent stay.
// The saved store's id is not sent in place of a chosen one: a store the
// answer does not list with stock cannot hand the device over, and a slot it
// no longer lists is taken, so the order would hold a pickup nobody keeps.
void SalesShippingPresenter::updateDelivery(std::function<void()> done) {
    const auto times = appointmentTimes();
    const bool listed = selectedAppointmentDateTime_ &&
                        std::find(times.begin(), times.end(), *selectedAppointmentDateTime_) != times.end();
    if (!listed || !storeEntity_ || !selectedStore_ || !personalInfoEntity_ || !personalInfoEntity_->contact) {
        return showSubmitError(errorEntity_ ? errorEntity_ : PaymentFormLoads::internalError(), std::move(done));
    }
    const auto& name = personalInfoEntity_->name;
    const auto& contact = *personalInfoEntity_->contact;
    auto delivery = std::make_shared<rizirara::DeliveryEntity>(
        DeviceDeliveryType::PIS, kPickupDuration, selectedStore_->storeId, toUTC(*selectedAppointmentDateTime_),
        rizirara::DeliveryEntity::AppointmentContactInformation(name.firstName, name.lastName, contact.phone,
                                                                contact.email),
        rizirara::DeliveryEntity::SearchCriteriaInfo(
            storeEntity_->currentSelectedZipcode,
            storeEntity_->currentSelectedDistance
                ? std::optional<std::int64_t>(*storeEntity_->currentSelectedDistance)
                : std::nullopt));
    std::weak_ptr<SalesShippingPresenter> weak = self();
    auto next = [weak, done] {
        if (auto presenter = weak.lock()) presenter->handleNextVC(done);
        else done();
    };
    rizirara::SalesDeliveryInteractor().updateCartDelivery(delivery, savedThen(next, done), saveFailed(done),
                                                           PaymentFormLoads::loadingBlock(appBaseWeak(), true));
}

void SalesShippingPresenter::handleNextVC(std::function<void()> done) {
    doneSubmitting_ = true;
    next(SalesFlowNavigation::deliveryOptions, std::move(done));
}

} // namespace veltro
