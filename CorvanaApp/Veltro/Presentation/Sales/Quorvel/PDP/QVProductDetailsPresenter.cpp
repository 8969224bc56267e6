/*
 * Runs the load passes, picks and reserve taps of the product page and keeps the selection they
 * share. callAPI clears the last answers, starts the loads in one dispatch group and leaves the
 * outcome to loadPassEnded, which records the selection and has the view manager build, puts the
 * previous selection back, or ends in an error. colorChooser and sizeChooser turn a pick into an
 * item ID and go through callAPI again. reserveClicked lets the session's reservation decide
 * between posting at once and asking first, and both ways meet in sendReservation.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;
using ErrorPtr = std::shared_ptr<ErrorEntity>;

// Shared by new and changed reservations, because both reach the tap guard through
// sendReservation.
constexpr const char* kReserveTap = "QVProductDetails.Reserve";

// std::string has no implicit conversion from std::string_view, so constants are copied explicitly
// where a string is needed.
std::string pageText(std::string_view value) { return std::string(value); }

ErrorPtr pageInternalError() { return PaymentFormLoads::internalError(); }

// An ID that is present but empty counts as missing, so callers need one test before they use the
// value.
bool isUnset(const std::optional<std::string>& value) { return !value || value->empty(); }

} // namespace

QVProductDetailsPresenter::QVProductDetailsPresenter() = default;

// The cast is unchecked and relies on the object being owned by a shared_ptr, as makeScene creates
// it. The result is null once the owner has gone.
std::shared_ptr<QVProductDetailsPresenter> QVProductDetailsPresenter::self() {
    return std::static_pointer_cast<QVProductDetailsPresenter>(appBaseWeak().lock());
}

std::shared_ptr<QVProductDetailsViewController> QVProductDetailsPresenter::viewController() const {
    return std::dynamic_pointer_cast<QVProductDetailsViewController>(viewControllerObject());
}

// The view manager takes the screen's main stack view in its constructor, so the first call must
// come after the presenter has been given its view controller.
std::shared_ptr<QVProductDetailsViewManager> QVProductDetailsPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<QVProductDetailsViewManager>(self());
    return viewManager_;
}

// Answers for its own name first and then asks the base, so the name of a base class matches too.
// The literal has to follow the class name if that changes.
bool QVProductDetailsPresenter::isKindOf(std::string_view className) const {
    return className == "QVProductDetailsPresenter" || PDPBasePresenter::isKindOf(className);
}

// --- Load passes ---------------------------------------------------------------------

void QVProductDetailsPresenter::presentScene() {
    if (const auto itemID = sessionItemID()) callAPI(*itemID);
}

void QVProductDetailsPresenter::reset() {
    // Answers of the last pass must not pass for answers of the new one in loadPassEnded.
    // previousItemID_ and previousProductID_ are left alone, because a failed reload goes back to
    // them.
    errorEntity_.reset();
    lumoraDeviceEntity_.reset();
    setLumoraContentEntity(nullptr);
}

void QVProductDetailsPresenter::callAPI(const std::string& itemID) {
    // Taken before anything else, so that the loads and the end of this call carry the new pass.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    loading_ = true;
    // Has to follow the line that sets loading_, which manageAddToCartButton reads to switch
    // Reserve off.
    manageAddToCartButton();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    // The loads start before the end of the pass is registered: getLumoraDevice enters the group
    // before it returns, and a group nobody has entered would count as finished at once.
    getLumoraDevice(itemID, group, pass, status);
    getDevicesContent(itemID, group, pass, status);
    getNewDeviceContent(group, pass, status);
    getLumoraContent(group, pass, status);
    std::weak_ptr<QVProductDetailsPresenter> weak = self();
    // Only the latest pass decides the page; an earlier one's answers are dropped.
    endPassWhenLoadsLeave(group, pass, [weak, pass, itemID] {
        if (auto presenter = weak.lock()) presenter->loadPassEnded(pass, itemID);
    });
}

void QVProductDetailsPresenter::getLumoraDevice(const std::string& itemID, platform::DispatchGroup group,
                                                LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    // Balanced by one leave, which goes to both the success and the failure handler. A path that
    // missed it would keep the pass from ending and Reserve disabled.
    group.enter();
    lumoraDeviceEntity_.reset();
    std::weak_ptr<QVProductDetailsPresenter> weak = self();
    // The group is captured by value, and the copy stands for the same group as the caller's. The
    // lambda is mutable because leave() is called on that copy.
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::QuorvelInteractor().getLumoraDevices(
        answerFor<std::shared_ptr<rizirara::DeviceListEntity>>(
            pass,
            [weak, itemID](std::shared_ptr<rizirara::DeviceListEntity> list) {
                auto presenter = weak.lock();
                // A null list and a list without the item both end as an empty optional, which the
                // next line turns into an error for loadPassEnded.
                presenter->lumoraDeviceEntity_ = list ? list->getDeviceDetailsForItem(itemID) : std::nullopt;
                if (!presenter->lumoraDeviceEntity_) presenter->errorEntity_ = pageInternalError();
            },
            leave),
        failureInto(pass, weak, &QVProductDetailsPresenter::errorEntity_, leave,
                    Analytics::LumoraConstants::PAGE_NAME_QV_PDP),
        std::move(showStatusBlock));
}

void QVProductDetailsPresenter::loadPassEnded(LoadPass pass, const std::string& itemID) {
    // Cleared before the outcomes below, since both the rollback and build() call
    // manageAddToCartButton, which would keep Reserve off while this is true.
    loading_ = false;
    if (auto error = aemErrorEntity()) {
        failLoad(pass, error, true);
        return;
    }
    if (auto error = errorEntity_) {
        // Both values stem from the last successful pass. On the opening pass neither is set, so
        // the failure closes the page; after item A was built, a failed pick of item B returns to
        // A and the page stays.
        const bool restorable = previousItemID_ && prevDeviceDetailsContentEntity();
        if (restorable) {
            // The page stays as last built, and so does what Reserve would reserve.
            setSelectedItemID(previousItemID_);
            // sizeChooser stores the picked product before its pass runs. If the page showed the
            // 64GB product and the 128GB pick fails, the selection would otherwise keep the 128GB
            // product beside the 64GB item.
            setSelectedProductID(previousProductID_);
            setDeviceDetailsContentEntity(prevDeviceDetailsContentEntity());
            // callAPI switched Reserve off and no build follows on this path, so the button is
            // evaluated again here.
            manageAddToCartButton();
        }
        failLoad(pass, error, !restorable);
        return;
    }
    // Covers a pass that ended without an error but also without one of the three results that
    // build() needs.
    if (!lumoraDeviceEntity_ || !deviceDetailsContentEntity() || !newDeviceContentEntity()) {
        failLoad(pass, pageInternalError(), true);
        return;
    }
    // The selection changes once the results are known to be complete, and before build(), whose
    // blocks look up the item and the product by these IDs.
    setSelectedItemID(itemID);
    previousItemID_ = itemID;
    // A product set by sizeChooser or by an earlier pass is kept. On a page opened with an item
    // alone, the product is the one that holds this item.
    if (isUnset(selectedProductID())) {
        if (auto product = lumoraDeviceEntity_->getProductForItem(itemID)) setSelectedProductID(product->productID);
    }
    // Read after the step above, so that a product derived from the item is part of what a
    // rollback restores.
    previousProductID_ = selectedProductID();
    setPrevDeviceDetailsContentEntity(deviceDetailsContentEntity());
    viewManager()->build();
    loadSucceeded(pass);
    // Sent at the end of a successful pass, so a failed reload does not count as a page display.
    pageDisplayedAnalytics();
}

// --- Picks -------------------------------------------------------------------------

void QVProductDetailsPresenter::colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser,
                                             const std::string& id, const std::string& name) {
    // The ID of a colour choice is an item ID, as the choices are made from the product's items,
    // so it can be loaded without a lookup.
    PDPBasePresenter::colorChooser(currentColorChooser, id, name);
    callAPI(id);
}

void QVProductDetailsPresenter::sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser,
                                            const std::string& id, const std::string& size) {
    PDPBasePresenter::sizeChooser(currentSizeChooser, id, size);
    // Looked up before callAPI, whose reset() empties lumoraDeviceEntity_. The ID of a storage
    // choice is a product ID.
    const auto product = lumoraDeviceEntity_ ? lumoraDeviceEntity_->getProduct(id) : std::nullopt;
    std::string itemID;
    if (product) {
        setSelectedProductID(id);
        // A storage size covers several colours, so the pick loads the product's default item.
        // Someone who had Green in 64GB and picks 128GB gets the default colour of the 128GB
        // product.
        itemID = product->defaultItemID;
    } else {
        // With no product to switch to, the error is shown with the page kept, and the item
        // selected so far is loaded again.
        itemID = selectedItemID().value_or("");
        handleError(pageInternalError(), viewController(), false);
    }
    callAPI(itemID);
}

// --- Reserve -----------------------------------------------------------------------

// Off for the reserved item of the reservation being changed, and while a pick
// still loads: its chooser already shows the new pick, while Reserve would
// still send the item chosen before it.
void QVProductDetailsPresenter::manageAddToCartButton() {
    // During the opening pass there is no button yet; the view manager registers it while building
    // and calls this method again at the end.
    if (auto button = addToCartButton()) button->setEnabled(isItemAvailable() && !isSelectedItemReserved() && !loading_);
}

// The device as the carrier's server reads it in either language: its group,
// its size and its colour's name as the page shows it ("Phone Mini+64GB+Green";
// "Verde" in Spanish, the page's own words, as the phone sends them): the
// reservation's record is read by people, and a colour's code would tell them
// nothing.
std::string QVProductDetailsPresenter::deviceDescription() {
    auto manager = viewManager();
    // A missing part leaves its place empty but keeps the plus signs, so a device without a size
    // reads "Phone Mini++Green" and the colour stays in third position.
    return manager->groupName().value_or("") + "+" + manager->selectedSize().value_or("") + "+" +
           manager->selectedColor().value_or("");
}

void QVProductDetailsPresenter::reserveClicked() {
    const std::string deviceInfo = deviceDescription();
    // The item shown is the one reserved: nothing while a pick is still loading.
    if (isUnset(selectedItemID()) || loading_) return;
    // A copy, because the alert's answer and the request's callbacks use the item long after this
    // method has returned.
    const std::string itemID = *selectedItemID();
    auto session = rizirara::ShoppingEntity::shared();
    session->itemId = itemID;
    // A reservation in the session means that it is being changed: its uniqueID goes through the
    // alert to putReservation. Without one the item is posted directly.
    if (session->quorvel) {
        editReservationAlert(session->quorvel->uniqueID, itemID, deviceInfo);
        return;
    }
    postReservation(itemID, deviceInfo);
}

void QVProductDetailsPresenter::postReservation(const std::string& itemID, const std::string& deviceInfo) {
    sendReservation(std::nullopt, itemID, deviceInfo);
}

void QVProductDetailsPresenter::putReservation(std::int64_t uniqueID, const std::string& itemID,
                                               const std::string& deviceInfo) {
    sendReservation(uniqueID, itemID, deviceInfo);
}

void QVProductDetailsPresenter::sendReservation(std::optional<std::int64_t> uniqueID, const std::string& itemID,
                                                const std::string& deviceInfo) {
    // The steps below run one after another as answers arrive, and the page may be closed between
    // any two of them. Each step therefore locks the weak pointer anew, and calls done itself when
    // the page has gone.
    std::weak_ptr<QVProductDetailsPresenter> weak = self();
    runGuardedTap(
        kReserveTap,
        [weak, uniqueID, itemID, deviceInfo](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            auto success = [weak, uniqueID, done] {
                auto shown = weak.lock();
                if (!shown) return done();
                shown->indicateNotLoading([weak, uniqueID, done] {
                    auto page = weak.lock();
                    if (!page) return done();
                    // A request that carried an ID is reported as an override, one without an ID
                    // as a confirmation.
                    page->confirmationDisplayedAnalytics(uniqueID ? Analytics::KeyDefinitions::KEY_QV_OVERRIDE
                                                                  : Analytics::KeyDefinitions::KEY_QV_CONFIRMATION);
                    // Here done is handed on rather than called, so the tap stays guarded until
                    // the navigation reports back.
                    page->next(SalesFlowNavigation::quorvelPDP, done);
                });
            };
            auto failure = [weak, done](ErrorPtr error) {
                auto shown = weak.lock();
                if (!shown) return done();
                shown->indicateNotLoading([weak, error, done] {
                    if (auto page = weak.lock()) {
                        // The false keeps the page open, so the user can tap Reserve again.
                        page->handleError(error, page->viewController(), false);
                        page->reportErrorAnalytics(error, Analytics::LumoraConstants::PAGE_NAME_QV_PDP);
                    }
                    done();
                });
            };
            const auto status = PaymentFormLoads::loadingBlock(presenter->appBaseWeak(), true);
            // Tests whether an ID was given and not its value, so an ID of 0 would still change a
            // reservation rather than post a new one.
            if (uniqueID) {
                rizirara::QuorvelInteractor().putLumoraReservations(*uniqueID, itemID, deviceInfo, success, failure,
                                                                    status);
            } else {
                rizirara::QuorvelInteractor().postLumoraReservations(itemID, deviceInfo, success, failure, status);
            }
        },
        addToCartButton());
}

void QVProductDetailsPresenter::editReservationAlert(std::int64_t uniqueID, const std::string& itemID,
                                                     const std::string& deviceInfo) {
    const auto& content = lumoraContentEntity();
    // Without the programme's texts there is nothing to ask with, so no alert appears and nothing
    // is sent.
    if (!content) return;
    const auto& texts = content->components.componentProperties;
    auto alert = platform::AlertController::make(texts.editAlertHeader, texts.editAlertDescription);
    // Has no handler: choosing it sends no request and the reservation stays as it is.
    alert->addAction(platform::AlertAction::make(texts.noButton, platform::AlertAction::Style::standard));
    // The alert outlives this call, so its action keeps the IDs by value and the page weakly.
    std::weak_ptr<QVProductDetailsPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(
        texts.yesButton, platform::AlertAction::Style::standard, [weak, uniqueID, itemID, deviceInfo](auto&) {
            if (auto presenter = weak.lock()) presenter->putReservation(uniqueID, itemID, deviceInfo);
        }));
    alertDisplayedAnalytics();
    if (auto screen = viewController()) screen->present(alert, true);
}

void QVProductDetailsPresenter::changeDeviceClicked() {
    auto wall = Utils::getStoryboardInitialViewController(SalesControllerManager::getReserveDeviceWallStoryboard());
    if (!wall || !Sales::isKindOf(*wall, "ReserveDeviceWallViewController")) return;
    auto screen = viewController();
    if (!screen) return;
    auto navigation = screen->navigationController();
    // Without a navigation controller the stack is empty, and the size test below fails before
    // back() or an index is used on it.
    const auto stack = navigation ? navigation->viewControllers() : std::vector<std::shared_ptr<platform::ViewController>>{};
    // The page must be on top for the index below to be the screen right under it. With home, wall
    // and page the size is 3 and index 1 is the wall, so the page is popped and that wall returns
    // instead of a second one being made.
    if (stack.size() > 2 && stack.back() == screen) {
        const auto& beneath = stack[stack.size() - 2];
        if (beneath && Sales::isKindOf(*beneath, "ReserveDeviceWallViewController")) {
            navigation->popViewController(true);
            return;
        }
    }
    Utils::popCurrentAndPushNewViewController(wall, screen, false);
}

// --- Analytics ---------------------------------------------------------------------

AnalyticsDictionary QVProductDetailsPresenter::getQVAdditionalData() {
    using Keys = Analytics::KeyDefinitions;
    // A missing shop flow is reported as unavailable, so the order type is present in the data
    // either way.
    return {{pageText(Keys::KEY_APP_APP_ORDER_TYPE), getShopFlow().value_or(pageText(Analytics::KeyValues::VALUE_UNAVAILABLE))},
            {pageText(Keys::KEY_APP_SITE_SUBSUBSECTION), pageText(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
            {pageText(Keys::KEY_SHOP_FLOW_TYPE), pageText(Analytics::LumoraConstants::QUORVEL)},
            {pageText(Keys::KEY_APP_APP_PRODUCTS), getProductArray()},
            {pageText(Keys::KEY_QV_PRODVIEW), pageText(Analytics::KeyValues::KEY_VALUE_TRUE)}};
}

void QVProductDetailsPresenter::pageDisplayedAnalytics() {
    trackPage(pageText(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              getPageName(Analytics::LumoraConstants::PAGE_NAME_QV_PDP), getQVAdditionalData());
}

void QVProductDetailsPresenter::confirmationDisplayedAnalytics(std::string_view key) {
    // Starts from the same data as the page display, so both reports describe the product alike
    // and differ in the page name and the added key.
    auto data = getQVAdditionalData();
    data.emplace(pageText(key), pageText(Analytics::KeyValues::KEY_VALUE_TRUE));
    trackPage(pageText(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              getPageName(Analytics::LumoraConstants::PAGE_NAME_QV_CONFIRMATION), data);
}

void QVProductDetailsPresenter::alertDisplayedAnalytics() {
    using Keys = Analytics::KeyDefinitions;
    // Any campaign other than quorvel is reported as the pre-order flow.
    const bool quorvel = rizirara::ShoppingEntity::shared()->campaign == rizirara::ShoppingEntity::Campaign::quorvel;
    trackPage(pageText(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              pageText(Analytics::LumoraConstants::PAGE_NAME_CHANGE_SELECTION),
              {{pageText(Keys::KEY_APP_SITE_SUBSUBSECTION), pageText(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
               {pageText(Keys::KEY_SHOP_FLOW_TYPE), pageText(quorvel ? Analytics::LumoraConstants::QUORVEL
                                                             : Analytics::LumoraConstants::QUORVEL_PRE_ORDER)}});
}

} // namespace veltro
