/*
 * Loads a device's product page in two stages and keeps it consistent while the user switches
 * colour or size. callAPI() fetches products, account and content side by side; when all have
 * answered, getItemDetails() fetches the item, and itemDetailsLoaded() either builds the page and
 * keeps its state as a rollback point, or goes back to the last one kept. Picks enter again at
 * getItemDetails(). Overlapping loads write the same fields, so each load takes a new LoadPass and
 * its completion acts on the page only if that pass is still current.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesAllProductsEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesProductEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

constexpr const char* kAddToCartTap = "ProductDetails.AddToCart";
// Every catalogue look-up of the page asks with the port-in intent.
constexpr bool kPortInIntent = true;

std::string detailsText(std::string_view value) { return std::string(value); }

} // namespace

ProductDetailsPresenter::ProductDetailsPresenter() = default;

// The static cast relies on the base's weak reference naming this same object. The result is null
// once that reference has expired.
std::shared_ptr<ProductDetailsPresenter> ProductDetailsPresenter::self() {
    return std::static_pointer_cast<ProductDetailsPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or it is of another type, so callers test the result before use.
std::shared_ptr<ProductDetailsViewController> ProductDetailsPresenter::viewController() const {
    return std::dynamic_pointer_cast<ProductDetailsViewController>(viewControllerObject());
}

// Made on first use and then kept, so whatever the manager remembers from one build is still there
// at the next.
std::shared_ptr<ProductDetailsViewManager> ProductDetailsPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<ProductDetailsViewManager>(self());
    return viewManager_;
}

// Answers for its own name and then asks the base, so the names of the classes above match too.
// The string has to follow the class if that is renamed.
bool ProductDetailsPresenter::isKindOf(std::string_view className) const {
    return className == "ProductDetailsPresenter" || PDPBasePresenter::isKindOf(className);
}

// Built on the weak reference, so a look-up still under way does not own the presenter through its
// status block.
rizirara::ShowStatusBlock ProductDetailsPresenter::statusBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// Leaves allProducts_ and the rollback fields alone, so an earlier good state can still be
// restored after a new first load has begun.
void ProductDetailsPresenter::reset() {
    deviceErrorEntity_.reset();
    salesItemEntity_.reset();
    salesProductEntity_.reset();
    accountEntity_.reset();
}

// --- Start and first load -----------------------------------------------------------

void ProductDetailsPresenter::presentScene() {
    // Without an item in the session nothing is requested.
    if (const auto itemID = sessionItemID()) callAPI(*itemID);
}

// The look-ups here do not depend on each other and share one group. The item is not among them
// because getLookupItems() reads the corporate id from the account, which has to be in first.
void ProductDetailsPresenter::callAPI(const std::string& itemID) {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    const auto status = statusBlock();
    getAllLookupProducts(itemID, group, pass, status);
    getAccount(group, pass, status);
    getNewDeviceContent(group, pass, status);
    getDevicesContent(itemID, group, pass, status);
    if (rizirara::ShoppingEntity::shared()->campaign == rizirara::ShoppingEntity::Campaign::preOrder) {
        getLumoraContent(group, pass, status);
    }
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    // Runs once every look-up that entered the group has left it. They enter during the calls
    // above, before this is registered; otherwise it could fire too early.
    group.notify(platform::DispatchQueue::main(), [weak, pass, itemID] {
        auto presenter = weak.lock();
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        // Without the page's content, or without the device group's products,
        // there is no page to build: one error, and the page closes.
        if (auto error = presenter->aemErrorEntity() ? presenter->aemErrorEntity() : presenter->deviceErrorEntity_) {
            presenter->indicateNotLoading([weak, pass, error] {
                if (auto shown = weak.lock()) shown->failLoad(pass, error, true);
            });
            return;
        }
        // The item's product already came with getAllLookupProducts(), so `false` leaves only the
        // item to fetch. This call begins a pass of its own.
        presenter->getItemDetails(itemID, false);
    });
}

// --- Look-ups ------------------------------------------------------------------------

void ProductDetailsPresenter::getAllLookupProducts(const std::string& itemID, platform::DispatchGroup group,
                                                   LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    // Each enter() needs exactly one leave(), on success or failure, or the group's notify never
    // runs. `leave` is handed over apart from the handler, which can therefore return early
    // without touching the group.
    group.enter();
    salesProductEntity_.reset();
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::NewDeviceInteractorImpl().getAllLookupProducts(
        itemID, kPortInIntent,
        answerFor<std::shared_ptr<rizirara::SalesAllProductsEntity>>(
            pass,
            [weak, itemID](std::shared_ptr<rizirara::SalesAllProductsEntity> products) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The product is looked up before `products` is moved into allProducts_; in the
                // other order the pointer would already be empty. A null answer clears both
                // fields.
                presenter->salesProductEntity_ = products ? products->getSalesProductEntityForItemID(itemID) : nullptr;
                presenter->allProducts_ = std::move(products);
            },
            leave),
        failureInto(pass, weak, &ProductDetailsPresenter::deviceErrorEntity_, leave),
        std::move(showStatusBlock));
}

// Fills only salesProductEntity_. allProducts_ stays as the first load left it, so sizeChooser()
// can still find the other sizes.
void ProductDetailsPresenter::getLookupProducts(const std::string& itemID, platform::DispatchGroup group,
                                                LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    // Cleared at the start, so a look-up that brings nothing cannot leave the previous product
    // paired with the new item.
    salesProductEntity_.reset();
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::NewDeviceInteractorImpl().getLookupProducts(
        itemID, kPortInIntent,
        valueInto(pass, weak, &ProductDetailsPresenter::salesProductEntity_, leave),
        failureInto(pass, weak, &ProductDetailsPresenter::deviceErrorEntity_, leave),
        std::move(showStatusBlock));
}

void ProductDetailsPresenter::getLookupItems(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    salesItemEntity_.reset();
    // Copied out before the request starts. A missing account and an account without a corporate
    // id are treated alike.
    const std::string corpId = accountEntity_ ? accountEntity_->corpId.value_or("") : std::string();
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::NewDeviceInteractorImpl().getLookupItem(
        itemID, corpId, kPortInIntent,
        valueInto(pass, weak, &ProductDetailsPresenter::salesItemEntity_, leave),
        failureInto(pass, weak, &ProductDetailsPresenter::deviceErrorEntity_, leave),
        std::move(showStatusBlock));
}

// A failure goes to analytics only and does not set deviceErrorEntity_, so unlike a failed product
// or item look-up it does not stop the page.
void ProductDetailsPresenter::getAccount(platform::DispatchGroup group, LoadPass pass,
                                         rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    accountEntity_.reset();
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    // Without the account the item is asked for with no corporate id.
    rizirara::AccountsInteractor().getCurrentAccount(
        valueInto(pass, weak, &ProductDetailsPresenter::accountEntity_, leave),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
            },
            leave),
        std::move(showStatusBlock));
}

// --- Item load and build -------------------------------------------------------------

void ProductDetailsPresenter::getItemDetails(const std::string& itemID, bool getAllItems) {
    // An error left over from an earlier pick would make itemDetailsLoaded() fail this load as
    // well.
    deviceErrorEntity_.reset();
    // Makes any load still under way stale, so with two quick picks the later one decides the page
    // even if the earlier one answers last.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    const auto status = statusBlock();
    // Needed when the item belongs to another product, as after a size pick; a colour pick stays
    // within the product already held.
    if (getAllItems) getLookupProducts(itemID, group, pass, status);
    getLookupItems(itemID, group, pass, status);
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass, itemID] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The loading state is ended for an overtaken load too. The pass is tested inside the
        // callback, because another pick may have begun by the time it runs.
        presenter->indicateNotLoading([weak, pass, itemID] {
            auto shown = weak.lock();
            // A later pick's load decides the page.
            if (shown && shown->isCurrentLoadPass(pass)) shown->itemDetailsLoaded(pass, itemID);
        });
    });
}

void ProductDetailsPresenter::itemDetailsLoaded(LoadPass pass, const std::string& itemID) {
    auto error = deviceErrorEntity_;
    // Answers that name no product holding the item (or no item) leave nothing
    // to build: told as the internal error, as a failed look-up is, rather than
    // a page left empty with nothing said.
    if (!error && (!salesItemEntity_ || !salesProductEntity_ || !deviceDetailsContentEntity())) {
        error = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
    }
    if (error) {
        // Restoring comes first because its result decides whether the page closes. On the first
        // load nothing has been kept, so the page closes with the error; when a later pick fails,
        // the page stays open on the last good device.
        const bool restored = restoreRollbackPoint();
        failLoad(pass, error, !restored);
        reportErrorAnalytics(error);
        // After a successful restore the code carries on below, so the page is built again from
        // the restored item and not left on the failed pick.
        if (!restored) return;
    } else {
        // Both ids are set before keepRollbackPoint(), which copies them along with the entities.
        setSelectedItemID(itemID);
        if (salesProductEntity_) setSelectedProductID(salesProductEntity_->productId);
    }
    if (!salesItemEntity_ || !salesProductEntity_ || !deviceDetailsContentEntity()) return;
    // After a restore this writes the same values back, so the rollback point does not change.
    keepRollbackPoint();
    viewManager()->build();
    loadSucceeded(pass);
    // Also reached after a rollback, when the restored device is the one reported.
    reportNewDeviceDisplay();
}

void ProductDetailsPresenter::keepRollbackPoint() {
    // Only pointers are kept. That is enough because the look-ups replace these fields and do not
    // alter the entities behind them. Whatever is added here has to be put back in
    // restoreRollbackPoint() too, or the page would mix two devices.
    prevSalesItemEntity_ = salesItemEntity_;
    prevSalesProductEntity_ = salesProductEntity_;
    setPrevDeviceDetailsContentEntity(deviceDetailsContentEntity());
    prevSelectedItemID_ = selectedItemID();
    prevSelectedProductID_ = selectedProductID();
}

bool ProductDetailsPresenter::restoreRollbackPoint() {
    // Tested before anything is written, so a restore is complete or does not happen at all. It
    // returns false until a load has succeeded once.
    if (!prevSalesItemEntity_ || !prevDeviceDetailsContentEntity() || !prevSalesProductEntity_) return false;
    salesItemEntity_ = prevSalesItemEntity_;
    salesProductEntity_ = prevSalesProductEntity_;
    setDeviceDetailsContentEntity(prevDeviceDetailsContentEntity());
    // The item shown (and ordered) is the one of the restored state, not the
    // one whose load failed.
    setSelectedItemID(prevSelectedItemID_);
    setSelectedProductID(prevSelectedProductID_);
    return true;
}

// --- Picks -----------------------------------------------------------------------------

void ProductDetailsPresenter::colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser,
                                           const std::string& id, const std::string& name) {
    PDPBasePresenter::colorChooser(currentColorChooser, id, name);
    // The swatch's id is used directly as the item id, and the product does not change.
    getItemDetails(id, false);
}

void ProductDetailsPresenter::sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser,
                                          const std::string& id, const std::string& size) {
    PDPBasePresenter::sizeChooser(currentSizeChooser, id, size);
    // Here the id names a product, not an item, so it is looked up in the group from the first
    // load. An unknown id starts no load.
    auto product = allProducts_ ? allProducts_->getSalesProductEntity(id) : nullptr;
    if (!product) return;
    // The new size opens on its product's default item, and `true` fetches that product together
    // with the item.
    getItemDetails(product->defaultItemId, true);
}

void ProductDetailsPresenter::reportNewDeviceDisplay() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    upperFunnelPageDisplayedAnalytics(
        AnalyticsDictionary{{detailsText(Keys::KEY_APP_APP_PRODUCTS), getProductArray()},
                            {detailsText(Keys::KEY_APP_PRODVIEW), detailsText(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)}},
        getPageName(kDeviceDetailsPageName));
}

// --- Actions ---------------------------------------------------------------------------

void ProductDetailsPresenter::addToCartButtonClicked() {
    std::weak_ptr<ProductDetailsPresenter> weak = self();
    runGuardedTap(
        kAddToCartTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            // `done` is called even when the presenter has gone, so that the guarded tap still
            // ends.
            if (!presenter) return done();
            // Written before next(), so the session already names the item shown when the flow
            // takes its step.
            rizirara::ShoppingEntity::shared()->itemId = presenter->selectedItemID();
            // Under way until the flow has routed the step.
            presenter->next(SalesFlowNavigation::deviceDetail, std::move(done));
        },
        addToCartButton());
}

void ProductDetailsPresenter::changeDeviceClicked() {
    auto wall = Utils::getStoryboardInitialViewController(SalesControllerManager::getDeviceWallStoryboard());
    // The wall's type is checked before navigation is touched, so an unexpected screen leaves the
    // product page in place.
    if (!wall || !Sales::isKindOf(*wall, "PhoneWallViewController")) return;
    if (auto screen = viewController()) Utils::popCurrentAndPushNewViewController(wall, screen, false);
}

void ProductDetailsPresenter::launchViewDeals() {
    auto deals = Utils::getStoryboardInitialViewController(SalesControllerManager::getPromoDetailsStoryboard());
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Pushed on top of the product page, whereas changeDeviceClicked() swaps the page for the
    // device wall.
    if (deals && navigation) navigation->pushViewController(deals, true);
}

} // namespace veltro
