/*
 * Fills the phone wall in two branches under one dispatch group: a chain that goes from shop
 * content to devices to their catalogue content, and the page content beside it. The answers and
 * the last failure are kept in the presenter's fields, and once the group is empty loadCompleted
 * judges those fields together. It then has the view builder make the rows, shows the empty wall,
 * or ends the load as failed. The chain runs in order because the devices need a filter, which the
 * shop content may supply, and the catalogue request needs the ids of the devices. A load pass
 * travels with every step, so that a load replaced by a newer one ends without touching the wall.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

using DeviceType = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
using Analytics = AnalyticsConstants;

constexpr const char* kPlaceholderImage = "ic_phone_placeholder";

// Stands in where a load cannot go on and no service gave an error: no device type, no filter, or
// a piece missing at the end.
std::shared_ptr<ErrorEntity> internalError() { return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL); }

std::string formatted(std::string_view format, const std::string& value) {
    return StringFormatting::format(std::string(format), {value});
}

} // namespace

// The cast is unchecked; it holds because the object asking is itself a PhoneWallPresenter.
// Closures made from the result take it as a weak pointer, so a pending answer does not keep a
// closed wall alive.
std::shared_ptr<PhoneWallPresenter> PhoneWallPresenter::self() {
    return std::static_pointer_cast<PhoneWallPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or when it is of another class, so callers have to test the
// result.
std::shared_ptr<PhoneWallViewController> PhoneWallPresenter::viewController() const {
    return std::dynamic_pointer_cast<PhoneWallViewController>(viewControllerObject());
}

// The builder takes the presenter as a weak pointer. The presenter owns the builder, and a strong
// pointer back would keep both alive for good.
std::shared_ptr<PhoneWallViewBuilder> PhoneWallPresenter::viewBuilder() {
    if (!viewBuilder_) viewBuilder_ = std::make_shared<PhoneWallViewBuilder>(self());
    return viewBuilder_;
}

void PhoneWallPresenter::setFilter(std::optional<std::string> filter) {
    // The parameter's text is unspecified after the move, so the next line reads the member
    // instead.
    filter_ = std::move(filter);
    if (filter_) rizirara::ShoppingEntity::shared()->filter = filter_;
}

// Empty in two cases: no filter is set, or its key is not among filterOptions, as before the first
// load has filled them. Callers must not take an empty result to mean that filter() is empty too.
std::optional<PhoneWallPresenter::Filter> PhoneWallPresenter::getFilter() const {
    if (!filter_) return std::nullopt;
    for (const auto& option : filterOptions) {
        if (option.key == *filter_) return option;
    }
    return std::nullopt;
}

std::shared_ptr<rizirara::SalesContentInteractor> PhoneWallPresenter::makeSalesContentInteractor() const {
    return std::make_shared<rizirara::SalesContentInteractorImpl>();
}

std::shared_ptr<rizirara::NewDeviceInteractor> PhoneWallPresenter::makeNewDeviceInteractor() const {
    return std::make_shared<rizirara::NewDeviceInteractorImpl>();
}

// --- Loading -----------------------------------------------------------------

void PhoneWallPresenter::presentScene() {
    std::weak_ptr<PhoneWallPresenter> weak = self();
    // The gate answers through a callback, by which time the wall may be gone; hence the lock
    // before anything is loaded.
    salesFlowBootstrap([weak](bool allowed) {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (allowed) {
            presenter->callAPI();
        } else {
            showDebugMessage("Sales Bootstrapping Failed");
        }
    });
}

bool PhoneWallPresenter::isKindOf(std::string_view className) const {
    return className == "PhoneWallPresenter" || SalesBasePresenter::isKindOf(className);
}

// Wraps an interactor's work in the loading indicator. If the presenter is gone the work still
// runs, without the indicator, so that whatever waits on it is not left hanging. The test of work
// matters there because calling an empty std::function throws.
rizirara::ShowStatusBlock PhoneWallPresenter::loadingBlock() {
    std::weak_ptr<PhoneWallPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

// Clears what loadCompleted would otherwise mistake for answers of the new load: an old list would
// count as devices found, an old error as a failure. The shop content, the page texts and the
// filter stay until new answers replace them.
void PhoneWallPresenter::reset() {
    deviceListEntity.reset();
    deviceDetailsContentEntity.reset();
    errorEntity.reset();
}

void PhoneWallPresenter::callAPI() {
    reset();
    // The number of this load, so to speak: loadCompleted compares it with the current one and
    // drops out when a newer load has begun.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    getShopContentEntity(group, pass);
    getAemContent(group, pass);
    std::weak_ptr<PhoneWallPresenter> weak = self();
    // Must come after both calls above. A group that nobody has entered notifies at once, and the
    // wall would then be judged before any answer. Even when the device chain gives up early, the
    // page content has entered the group by now.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The outcome is judged when the indicator has gone, so an error or new rows do not
        // compete with it. The presenter is locked again because it may have closed in between.
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->loadCompleted(pass);
        });
    });
}

void PhoneWallPresenter::recordFailure(const std::shared_ptr<ErrorEntity>& error) {
    // A null error is replaced, because loadCompleted tells a failed load by errorEntity being
    // set; storing the null would make the failure look like success.
    errorEntity = error ? error : internalError();
    reportErrorAnalytics(errorEntity);
}

// Each load holds the group from before it asks until its answer has been
// handled; the next load of the chain enters before the previous one leaves.
void PhoneWallPresenter::getShopContentEntity(platform::DispatchGroup group, LoadPass pass) {
    // Without a device type the step ends before entering the group, so there is no entry to give
    // back. The load still finishes through the page content's entry, and loadCompleted meets the
    // same missing type again.
    const auto deviceType = rizirara::ShoppingEntity::shared()->deviceType();
    if (!deviceType) {
        recordFailure(internalError());
        return;
    }
    std::weak_ptr<PhoneWallPresenter> weak = self();
    group.enter();
    makeSalesContentInteractor()->getShopContent(
        answerFor<std::shared_ptr<rizirara::ShopComponentsEntity>>(
            pass,
            [weak, group, pass, type = *deviceType](auto content) {
                auto presenter = weak.lock();
                presenter->shopContentEntity = content;
                // The session's filter is taken over at every load, so a choice made elsewhere in
                // the shop counts here, and a session without one clears the presenter's. The
                // first filter of the device type then fills the gap: with no session filter and
                // the keys "a" and "b", "a" is set and also written to the session.
                presenter->setFilter(rizirara::ShoppingEntity::shared()->filter);
                if (!presenter->filter() && content) {
                    const auto filters = content->getAllFilterItems(type);
                    if (!filters.empty()) presenter->setFilter(filters.front().key);
                }
                // Neither the session nor the content gave a filter. The chain stops here, and the
                // entry of this step is given back by the closure that follows the handler.
                if (!presenter->filter()) {
                    presenter->recordFailure(internalError());
                    return;
                }
                presenter->getDevices(group, pass, type, *presenter->filter());
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak](auto error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        loadingBlock());
}

void PhoneWallPresenter::getDevices(platform::DispatchGroup group, LoadPass pass, DeviceType deviceType,
                                    const std::string& filter) {
    std::weak_ptr<PhoneWallPresenter> weak = self();
    group.enter();
    makeNewDeviceInteractor()->getDevices(
        deviceType, filter,
        answerFor<std::shared_ptr<rizirara::DeviceListEntity>>(
            pass,
            [weak, group, pass](auto list) {
                auto presenter = weak.lock();
                presenter->deviceListEntity = list;
                // No devices is a valid answer, not a failure. The chain ends without asking for
                // content, errorEntity stays as it was, and loadCompleted shows the empty wall.
                if (!list || !list->devices || list->devices->empty()) return;
                std::vector<std::string> itemIDs;
                itemIDs.reserve(list->devices->size());
                // The same id by which createViewModel later looks up each device's content; both
                // places have to use the same field.
                for (const auto& device : *list->devices) itemIDs.push_back(device.product.defaultItemID);
                presenter->getDevicesContent(group, pass, itemIDs);
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak](auto error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        loadingBlock());
}

void PhoneWallPresenter::getDevicesContent(platform::DispatchGroup group, LoadPass pass,
                                           const std::vector<std::string>& itemIDs) {
    using Filters = rizirara::DevicesContentEntity::Filters;
    // Last step of the chain. The answer is just stored, not turned into rows, since the rows also
    // need the page texts, which may still be on their way.
    std::weak_ptr<PhoneWallPresenter> weak = self();
    group.enter();
    makeSalesContentInteractor()->getDevicesContent(
        {Filters::ensembleID, Filters::imagePath}, itemIDs,
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass, [weak](auto content) { weak.lock()->deviceDetailsContentEntity = content; },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak](auto error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        loadingBlock());
}

// Runs beside the device chain. The load's error slot was cleared when the
// load began, so a failure the chain met before this point (answered from the
// cache at once) still shows.
void PhoneWallPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass) {
    std::weak_ptr<PhoneWallPresenter> weak = self();
    group.enter();
    makeSalesContentInteractor()->getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](auto content) {
                auto presenter = weak.lock();
                // A null answer clears both parts. With devices to show, loadCompleted then fails
                // the load; with none, the empty wall still appears, its row without a title.
                presenter->aemContentEntity = content ? content->newDeviceEntity : nullptr;
                presenter->cartContentEntity = content ? content->cartContentEntity : nullptr;
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak](auto error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        loadingBlock());
}

// For example, the wall shows filter "a", the user picks "b" and that load fails: "a" goes back
// into the presenter and the session, and the rows of "a" stay. Without this step a later reload
// would ask for "b" under the rows of "a".
void PhoneWallPresenter::failWall(LoadPass pass, const std::shared_ptr<ErrorEntity>& error) {
    // Back to the filter of the rows on screen; before any, the session keeps its own.
    if (hasContentLoaded.flag) setFilter(hasContentLoaded.filter);
    failLoad(pass, error, !hasContentLoaded.flag);
}

void PhoneWallPresenter::loadCompleted(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    const auto deviceType = rizirara::ShoppingEntity::shared()->deviceType();
    // The sort options must not be empty here, because front() is called on them below.
    if (!deviceType || !shopContentEntity || shopContentEntity->sorting.empty()) {
        failLoad(pass, internalError(), true);
        return;
    }
    filterOptions = shopContentEntity->getAllFilterItems(*deviceType);
    sortingOptions = shopContentEntity->sorting;
    sorting = sortingOptions.front();
    if (errorEntity) {
        failWall(pass, errorEntity);
        return;
    }
    auto builder = viewBuilder();
    // A missing list, a list without devices and an empty one all count as 0.
    const std::size_t devices = deviceListEntity && deviceListEntity->devices ? deviceListEntity->devices->size() : 0;
    if (devices == 0) {
        // The models are emptied by hand because createViewModel, which otherwise does it, is
        // skipped on this path. hasContentLoaded is left alone: a wall that has been empty so far
        // does not count as having shown devices.
        builder->phoneSpecsViewModel.clear();
        builder->build();
        loadSucceeded(pass);
        return;
    }
    // Rows of this load or none: a missing piece never leaves the rows of an
    // earlier filter under this one.
    if (!deviceDetailsContentEntity || !aemContentEntity || !cartContentEntity ||
        !builder->createViewModel(*deviceListEntity, *deviceDetailsContentEntity)) {
        failWall(pass, internalError());
        return;
    }
    builder->build();
    reportPageAnalytics();
    // Set past every failure exit, so the filter kept for failWall is the one whose rows were just
    // built.
    hasContentLoaded = {true, filter_.value_or("")};
    loadSucceeded(pass);
}

// --- Taps --------------------------------------------------------------------

void PhoneWallPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !answers(*item)) return;
    // No check is needed on this cast, since answers() has just tested for the same type.
    auto device = std::static_pointer_cast<PhoneSpecsModel>(item);
    rizirara::ShoppingEntity::shared()->itemId = device->itemID;
    next(SalesFlowNavigation::deviceWall);
}

// The cast is made on a pointer because a failed reference cast throws, while this gives null. The
// spacer and the no-devices row fail it and so ignore taps.
bool PhoneWallPresenter::answers(const veltroui::ListRowItem& item) const {
    return dynamic_cast<const PhoneSpecsModel*>(&item) != nullptr;
}

// --- Analytics ---------------------------------------------------------------

std::string PhoneWallPresenter::pageName() const {
    return formatted(Analytics::SalesConstants::PAGE_NAME_DEVICE_WALL, getShopFlow().value_or(""));
}

std::string PhoneWallPresenter::getPlaceHolderImage() const { return kPlaceholderImage; }

void PhoneWallPresenter::reportPageAnalytics() { upperFunnelPageDisplayedAnalytics(std::nullopt, pageName()); }

// Fixes the page name for this wall's errors. The base is named explicitly because the call goes
// to its two-argument form.
void PhoneWallPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& error) {
    SalesPresenter::reportErrorAnalytics(pageName(), error);
}

// The builder calls this as the sort sheet opens, with the title of the sorting then in force, not
// with the option picked afterwards.
void PhoneWallPresenter::clickedSortDeviceAnalytics(const std::string& sortOption) {
    trackAction(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                formatted(Analytics::SalesConstants::ACTION_SORT_DEVICE, getShopFlow().value_or("")), pageName(),
                AnalyticsDictionary{
                    {std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                     std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
                    {std::string(Analytics::KeyDefinitions::KEY_APP_WIDGETINTERACTION),
                     formatted(Analytics::SalesConstants::SORT_DEVICE_BY, sortOption)},
                });
}

// Also sent on opening the sheet. With no current filter the text is empty, and the same text goes
// out under two keys, each in its own format.
void PhoneWallPresenter::clickedManufacturerAnalytics(const std::optional<std::string>& selectedFilter) {
    const std::string filterText = selectedFilter.value_or("");
    trackAction(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                formatted(Analytics::SalesConstants::ACTION_DEVICE_FILTER, getShopFlow().value_or("")), pageName(),
                AnalyticsDictionary{
                    {std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                     std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
                    {std::string(Analytics::KeyDefinitions::KEY_APP_WIDGETINTERACTION),
                     formatted(Analytics::SalesConstants::ACTION_FILTER_DEVICE_BY, filterText)},
                    {std::string(Analytics::KeyDefinitions::KEY_APP_PHONE_LISTING_FILTER),
                     formatted(Analytics::SalesConstants::ACTION_FILTER_BY_DEVICE, filterText)},
                });
}

} // namespace veltro
