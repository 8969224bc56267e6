/*
 * Loads the wall of devices that can be reserved, shows it and passes the picked item to the sales
 * flow. presentScene() checks the shared shopping session and asks for the sales bootstrap, and an
 * allowed answer leads to callAPI(). That starts the device list and the page texts side by side
 * in one dispatch group, while the device content waits for the item ids in the list. The answers
 * store their results or an error on the presenter, and once the group is empty the pass ends
 * either in failLoad() or in a built page.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceItem.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;
using ErrorPtr = std::shared_ptr<ErrorEntity>;

// The conversion is spelled out because a std::string_view does not turn into a std::string
// implicitly.
std::string wallText(std::string_view value) { return std::string(value); }

} // namespace

// The static cast makes no check at run time; it relies on the base's weak pointer referring to
// this same object. The result is null once no owner is left.
std::shared_ptr<ReserveDeviceWallPresenter> ReserveDeviceWallPresenter::self() {
    return std::static_pointer_cast<ReserveDeviceWallPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ReserveDeviceWallViewController> ReserveDeviceWallPresenter::viewController() const {
    return std::dynamic_pointer_cast<ReserveDeviceWallViewController>(viewControllerObject());
}

bool ReserveDeviceWallPresenter::isKindOf(std::string_view className) const {
    return className == "ReserveDeviceWallPresenter" || SalesBasePresenter::isKindOf(className);
}

// --- Start and loads ---------------------------------------------------------------

void ReserveDeviceWallPresenter::presentScene() {
    const auto session = rizirara::ShoppingEntity::shared();
    if (!session->flow || !session->deviceType()) {
        // failLoad() needs a pass to end, so one is begun here for the failure alone. Neither the
        // bootstrap nor any load is started without both the flow and the device type.
        failLoad(beginLoadPass(),
                 std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, kMissingSessionMessage),
                 true);
        return;
    }
    std::weak_ptr<ReserveDeviceWallPresenter> weak = self();
    // A refusal comes with its reason from the sales flow, which also closes
    // the wall; there is nothing to load then.
    lumoraBootstrap([weak](bool allowed) {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (!allowed) {
            showDebugMessage("Sales Bootstrapping Failed");
            return;
        }
        presenter->callAPI();
    });
}

// Clears what an earlier pass left behind, above all errorEntity: an old error would make the next
// pass fail even if its loads all succeeded. The page texts are not cleared here but in
// getAEMContent().
void ReserveDeviceWallPresenter::reset() {
    deviceListEntity.reset();
    deviceDetailsContentEntity.reset();
    errorEntity.reset();
}

void ReserveDeviceWallPresenter::callAPI() {
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getLumoraDevices(group, pass, status);
    getAEMContent(group, pass, status);
    std::weak_ptr<ReserveDeviceWallPresenter> weak = self();
    // Called after both loads have been started, so that the group already counts them when the
    // wait begins. The error is read only inside the block, when the device content load has had
    // its chance to fail too.
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // One failed load is enough to fail the whole page: if the devices arrive but the page
        // texts do not, the wall is not built. The page view is likewise tracked only after a
        // build.
        if (auto error = presenter->errorEntity) {
            presenter->failLoad(pass, error, true);
            return;
        }
        ReserveDeviceWallViewBuilder(presenter).build();
        presenter->loadSucceeded(pass);
        presenter->pageDisplayedAnalytics();
    });
}

void ReserveDeviceWallPresenter::recordFailure(const ErrorPtr& error) {
    // A null error is replaced by the internal one, so errorEntity is never empty after a failure
    // and the test at the end of the pass can rely on it. If two loads fail, both are reported to
    // analytics, but the later one is kept and shown.
    errorEntity = error ? error : PaymentFormLoads::internalError();
    reportErrorAnalytics(pageName(), errorEntity);
}

void ReserveDeviceWallPresenter::getLumoraDevices(platform::DispatchGroup group, LoadPass pass,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<ReserveDeviceWallPresenter> weak = self();
    rizirara::QuorvelInteractor().getLumoraDevices(
        answerFor<std::shared_ptr<rizirara::DeviceListEntity>>(
            pass,
            [weak, group, pass, showStatusBlock](std::shared_ptr<rizirara::DeviceListEntity> list) {
                auto presenter = weak.lock();
                presenter->deviceListEntity = list;
                // A missing or empty list is not an error: the content load is skipped and, if the
                // page texts arrive, the page is still built. The tests run from left to right, so
                // the list and its devices are known to exist before empty() is called.
                if (!list || !list->devices || list->devices->empty()) return;
                std::vector<std::string> itemIDs;
                itemIDs.reserve(list->devices->size());
                // One id per device, the default item of its product, so the content is asked for
                // these items and not for each variant.
                for (const auto& device : *list->devices) itemIDs.push_back(device.product.defaultItemID);
                presenter->getDevicesContent(group, pass, itemIDs, showStatusBlock);
            },
            [group]() mutable { group.leave(); }),
        answerFor<ErrorPtr>(
            pass, [weak](ErrorPtr error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        showStatusBlock);
}

// The device list's load holds the group until its answer has been handled,
// so this load enters before that one leaves.
void ReserveDeviceWallPresenter::getDevicesContent(platform::DispatchGroup group, LoadPass pass,
                                                   const std::vector<std::string>& itemIDs,
                                                   rizirara::ShowStatusBlock showStatusBlock) {
    using Filters = rizirara::DevicesContentEntity::Filters;
    // In numbers: the list and the page texts bring the group to 2, this load raises it to 3, and
    // the list's leave then lowers it to 2. With the page texts already in, the count goes 1, 2, 1
    // and never touches 0 too early.
    group.enter();
    std::weak_ptr<ReserveDeviceWallPresenter> weak = self();
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {Filters::ensembleID, Filters::imagePath}, itemIDs,
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass, [weak](auto content) { weak.lock()->deviceDetailsContentEntity = std::move(content); },
            [group]() mutable { group.leave(); }),
        answerFor<ErrorPtr>(
            pass, [weak](ErrorPtr error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

void ReserveDeviceWallPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    // Cleared before the request, so texts from an earlier pass cannot stay on if this load fails.
    aemContentEntity.reset();
    group.enter();
    std::weak_ptr<ReserveDeviceWallPresenter> weak = self();
    rizirara::LumoraContentInteractor().getAEMContent(
        answerFor<std::shared_ptr<rizirara::LumoraContentEntity>>(
            pass, [weak](auto content) { weak.lock()->aemContentEntity = std::move(content); },
            [group]() mutable { group.leave(); }),
        answerFor<ErrorPtr>(
            pass, [weak](ErrorPtr error) { weak.lock()->recordFailure(error); }, [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

// --- Taps --------------------------------------------------------------------------

void ReserveDeviceWallPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // answers() has checked the real type of the item, which is what makes the static cast below
    // valid. Other kinds of row, and null, are ignored.
    if (!item || !answers(*item)) return;
    auto device = std::static_pointer_cast<ReserveDeviceItem>(item);
    // The item id goes into the shared session before next() is called, so the sales flow finds
    // the new choice there when it moves on.
    rizirara::ShoppingEntity::shared()->itemId = device->itemID;
    next(SalesFlowNavigation::quorvelDeviceWall);
}

bool ReserveDeviceWallPresenter::answers(const veltroui::ListRowItem& item) const {
    // The pointer form of the cast gives nullptr for another type, where the reference form would
    // throw.
    return dynamic_cast<const ReserveDeviceItem*>(&item) != nullptr;
}

// --- Analytics ---------------------------------------------------------------------

std::string ReserveDeviceWallPresenter::pageName() const {
    return StringFormatting::format(wallText(Analytics::LumoraConstants::PAGE_NAME_QV_DEVICE_WALL),
                                    {getShopFlow().value_or("")});
}

void ReserveDeviceWallPresenter::pageDisplayedAnalytics() {
    using Keys = Analytics::KeyDefinitions;
    // A missing shop flow is sent as the "unavailable" value for the order type, while pageName()
    // puts an empty string in its place.
    trackPage(wallText(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE), pageName(),
              {{wallText(Keys::KEY_APP_APP_ORDER_TYPE), getShopFlow().value_or(wallText(Analytics::KeyValues::VALUE_UNAVAILABLE))},
               {wallText(Keys::KEY_APP_SITE_SUBSUBSECTION),
                wallText(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
               {wallText(Keys::KEY_SHOP_FLOW_TYPE), wallText(Analytics::LumoraConstants::QUORVEL)}});
}

} // namespace veltro
