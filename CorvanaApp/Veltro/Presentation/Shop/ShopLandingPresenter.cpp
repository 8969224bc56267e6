/*
 * Loads the landing page in numbered passes and turns its taps into navigation and analytics.
 * presentScene clears the banner and starts a pass; the content answer fills the shared entity
 * fields, and pageLoaded reads them once the dispatch group is empty to choose between error and
 * page. The call to action runs beside the group and updates the banner by itself. Callbacks hold
 * the presenter weakly, so an answer that arrives after it is gone changes nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

using ShopAnalyticsKeys = AnalyticsConstants::KeyDefinitions;
using ShopSalesNames = AnalyticsConstants::SalesConstants;

std::string shopMarketingSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_MARKETING);
}
std::string shopLandingPage() { return std::string(ShopSalesNames::PAGE_NAME_SHOP_LANDING); }
// Sent with page views and filter taps; the error and call to action reports carry fields of their
// own or none.
AnalyticsDictionary shopLandingPageData() {
    return {{std::string(ShopAnalyticsKeys::KEY_APP_SITE_SUBSUBSECTION),
             std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_LANDING)}};
}

} // namespace

ShopLandingPresenter::ShopLandingPresenter() = default;

// Null once no shared_ptr owns the presenter, because the base's weak pointer then fails to lock.
// The static cast relies on that pointer referring to this very object.
std::shared_ptr<ShopLandingPresenter> ShopLandingPresenter::self() {
    return std::static_pointer_cast<ShopLandingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ShopLandingViewController> ShopLandingPresenter::viewController() const {
    return std::dynamic_pointer_cast<ShopLandingViewController>(viewControllerObject());
}

std::shared_ptr<ShopLandingViewBuilder> ShopLandingPresenter::viewBuilder() {
    if (!viewBuilder_) viewBuilder_ = std::make_shared<ShopLandingViewBuilder>(self());
    return viewBuilder_;
}

// The block must run the work it is given even when the presenter is gone: without the else
// branch, whatever waits on that work would stall. An empty function is skipped in that case,
// since calling it would throw.
rizirara::ShowStatusBlock ShopLandingPresenter::loadingBlock() {
    std::weak_ptr<ShopLandingPresenter> weak = self();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

// --- Loading -----------------------------------------------------------------

void ShopLandingPresenter::presentScene() {
    resetCTA();
    callAPI();
}

// The banner is removed before ctaView_ is dropped, because the stack it sits in is held by this
// presenter and not by the builder.
void ShopLandingPresenter::resetCTA() {
    ctaEntity_.reset();
    viewBuilder()->removeCTA();
    ctaView_.reset();
}

// deviceTypeKey_ is left out on purpose of keeping the chosen type across reloads. Clearing
// errorEntity_ matters as much: pageLoaded takes a leftover error for a failure of the new load.
void ShopLandingPresenter::reset() {
    shopContentEntity_.reset();
    errorEntity_.reset();
    ctaEntity_.reset();
}

void ShopLandingPresenter::callAPI() {
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // This enters the group before it returns, so the group is already occupied when
    // endPassWhenLoadsLeave starts to wait below. Asked for later, the wait could find an empty
    // group and finish before any content came.
    getShopContentEntity(group, pass, loadingBlock());
    // The page does not wait for its banner.
    getAemCTA(pass);
    std::weak_ptr<ShopLandingPresenter> weak = self();
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->pageLoaded(pass);
    });
}

void ShopLandingPresenter::getShopContentEntity(platform::DispatchGroup group, LoadPass pass,
                                                rizirara::ShowStatusBlock showStatusBlock) {
    // Balanced by the leave passed with both the success and the failure answer, so either outcome
    // lets the pass end.
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<ShopLandingPresenter> weak = self();
    rizirara::SalesContentInteractorImpl().getShopContent(
        answerFor<std::shared_ptr<rizirara::ShopComponentsEntity>>(
            pass,
            [weak](auto content) {
                auto presenter = weak.lock();
                if (!presenter || !content) return;
                presenter->shopContentEntity_ = content;
                // The chosen type stays while the content offers it; otherwise the
                // first type is shown: a type the content no longer lists would
                // leave the Shop tab on an error at every visit.
                auto& key = presenter->deviceTypeKey_;
                // Example: the key is tablets and the new content lists watch, then hotspots.
                // getDevice finds nothing, so the key becomes watch. With an empty list the key
                // stays as it was, front() is not reached, and pageLoaded shows the internal
                // error.
                if ((!key || !content->getDevice(*key)) && !content->types.empty()) {
                    key = content->types.front().deviceTypeFilterKey;
                }
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // A failure without details still needs an error object, because pageLoaded
                // recognises a failed load by errorEntity_ being set.
                presenter->errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                presenter->reportErrorAnalytics(presenter->errorEntity_);
            },
            leave),
        std::move(showStatusBlock));
}

// Neither answer touches the group or errorEntity_, so a slow or failed call to action cannot hold
// up the page or turn it into an error page.
void ShopLandingPresenter::getAemCTA(LoadPass pass) {
    std::weak_ptr<ShopLandingPresenter> weak = self();
    ctaInteractor()->getCTA(
        TabTypes::Shop,
        answerFor<std::shared_ptr<rizirara::ActionListItem>>(pass,
                                                             [weak](auto item) {
                                                                 auto presenter = weak.lock();
                                                                 if (!presenter || !item) return;
                                                                 // Stored before the report, which returns at once
                                                                 // while ctaEntity_ is null.
                                                                 presenter->ctaEntity_ = item;
                                                                 presenter->viewBuilder()->buildCTA(item);
                                                                 presenter->reportCTAViewedAnalytics();
                                                             }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak](auto) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->ctaEntity_.reset();
            presenter->viewBuilder()->removeCTA();
        }));
}

// Runs after the group has emptied. The error is tested first, then whether there is a type to
// show; the page view is reported on the success path alone, after the build.
void ShopLandingPresenter::pageLoaded(LoadPass pass) {
    // A newer load owns the page now.
    if (!isCurrentLoadPass(pass)) return;
    if (errorEntity_) {
        failLoad(pass, errorEntity_);
        return;
    }
    std::optional<rizirara::ShopComponentsEntity::AEMDeviceType> shown;
    // Stays empty when there is no content, no chosen key, or a key the content does not offer.
    if (shopContentEntity_ && deviceTypeKey_) shown = shopContentEntity_->getDevice(*deviceTypeKey_);
    if (!shown) {
        // Content without device types.
        showInternalError();
        return;
    }
    // shown has a value only if shopContentEntity_ was set, so the dereference here holds.
    viewBuilder()->build(*shown, shopContentEntity_->promotions);
    loadSucceeded(pass);
    reportPageAnalytics();
}

void ShopLandingPresenter::showInternalError() {
    // The qualified name calls the base class's handling directly, bypassing any override of
    // handleError.
    AppBasePresenter::handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), viewController());
}

// --- Taps --------------------------------------------------------------------------

void ShopLandingPresenter::CTATap() {
    auto screen = viewController();
    // A tap needs both the loaded item and a live screen; otherwise nothing runs and no click is
    // counted.
    if (!ctaEntity_ || !screen) return;
    ActionHandler::execute(CallToActionBanner::tapItem(*ctaEntity_), screen);
    reportCTAClickedAnalytics();
}

void ShopLandingPresenter::itemClicked(const platform::IndexPath& indexPath) {
    // The content is null from the start of a load until its answer, and after a load that failed.
    if (!shopContentEntity_) {
        showInternalError();
        return;
    }
    const auto& types = shopContentEntity_->types;
    // With three types, items 0 to 2 pass, while -1 and 3 are ignored. The cast keeps the
    // comparison signed.
    if (indexPath.item() < 0 || indexPath.item() >= static_cast<int>(types.size())) return;
    const auto& type = types[indexPath.item()];
    // Set before the report, which picks the page name from this key. It is also what
    // filterClicked later writes to the session and what the next load tries to keep.
    deviceTypeKey_ = type.deviceTypeFilterKey;
    reportPageAnalytics();
    if (auto grid = viewBuilder()->filterView()) grid->populateCollectionView(type.filters);
}

void ShopLandingPresenter::filterClicked(const rizirara::ShopComponentsEntity::AEMDeviceType::Filter& filter) {
    std::weak_ptr<ShopLandingPresenter> weak = self();
    // A tap while the last one still looks up its row changes nothing: the
    // session keeps the choice that row will open.
    runGuardedTap(kFilterTap, [weak, filter](std::function<void()> done) {
        auto presenter = weak.lock();
        // Every path has to end in done, or the guard would stay taken and later filter taps would
        // be refused.
        if (!presenter) return done();
        auto session = rizirara::ShoppingEntity::shared();
        // The type first: setting it clears the filter.
        session->setDeviceType(presenter->deviceTypeKey_);
        session->filter = filter.key;
        // done goes along because the row lookup answers through callbacks; the tap ends there and
        // not when this closure returns.
        presenter->executeActionHandler(std::move(done));
        presenter->reportfilterClickedAnalytics(filter.title);
    });
}

// Both callbacks hold their own copy of done and call it last, after the row has been started or
// the error shown. If the screen has gone in the meantime, the row is skipped but done still runs.
void ShopLandingPresenter::executeActionHandler(std::function<void()> done) {
    std::weak_ptr<ShopLandingPresenter> weak = self();
    Utils::getAEMListRowItem(
        std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::SHOP_INTENT),
        [weak, done](std::shared_ptr<veltroui::ListRowItem> item) {
            auto presenter = weak.lock();
            auto screen = presenter ? presenter->viewController() : nullptr;
            if (screen) ActionHandler::execute(item, screen);
            done();
        },
        [weak, done] {
            if (auto presenter = weak.lock()) {
                // Kept local and not stored in errorEntity_, which stands for the outcome of the
                // page load.
                auto error = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                presenter->AppBasePresenter::handleError(error, presenter->viewController());
                presenter->reportErrorAnalytics(error);
            }
            done();
        });
}

// --- Analytics -------------------------------------------------------------------

void ShopLandingPresenter::reportPageAnalytics() {
    using Key = DeviceTypeKey;
    // The general name remains for any other type and for no type at all, since an empty optional
    // equals none of the keys.
    std::string_view page = ShopSalesNames::PAGE_NAME_SHOP_LANDING;
    if (deviceTypeKey_ == Key::tablets) page = ShopSalesNames::PAGE_NAME_SHOP_LANDING_TABLET;
    if (deviceTypeKey_ == Key::watch) page = ShopSalesNames::PAGE_NAME_SHOP_LANDING_WATCH;
    if (deviceTypeKey_ == Key::hotspots) page = ShopSalesNames::PAGE_NAME_SHOP_LANDING_OTHER;
    trackPage(shopMarketingSubsection(), std::string(page), shopLandingPageData());
}

// The error page is reported under the page's own name, the error in its
// fields: an error's wording as the page name would file each message (and
// each language) as a page of its own.
void ShopLandingPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    using Values = AnalyticsConstants::KeyValues;
    const std::string unavailable(Values::VALUE_UNAVAILABLE);
    AnalyticsDictionary data{
        {std::string(ShopAnalyticsKeys::KEY_APP_ERROR_HANDLING), std::string(Values::KEY_VALUE_TRUE)},
        {std::string(ShopAnalyticsKeys::KEY_APP_ERROR_CODES),
         errorEntity && errorEntity->code ? *errorEntity->code : unavailable},
        {std::string(ShopAnalyticsKeys::KEY_APP_MESSAGE), errorEntity && errorEntity->message ? *errorEntity->message : unavailable},
        {std::string(ShopAnalyticsKeys::KEY_APP_PAGE_WITH_MESSAGE), shopLandingPage()},
    };
    trackPage(shopMarketingSubsection(), shopLandingPage(), data, errorEntity);
}

void ShopLandingPresenter::reportCTAViewedAnalytics() {
    if (!ctaEntity_) return;
    trackAction(shopMarketingSubsection(), StringFormatting::format("Viewed %@", {ctaEntity_->analyticsId}),
                shopLandingPage());
}

void ShopLandingPresenter::reportCTAClickedAnalytics() {
    if (!ctaEntity_) return;
    // For the id promo1 the action reads "Clicked promo1", and the widget field holds the page
    // name, two spaces and that same action.
    const std::string action = StringFormatting::format("Clicked %@", {ctaEntity_->analyticsId});
    trackAction(shopMarketingSubsection(), action, shopLandingPage(),
                AnalyticsDictionary{{std::string(ShopAnalyticsKeys::KEY_APP_WIDGETINTERACTION), shopLandingPage() + "  " + action}});
}

// The value filled in is the title of the tapped filter, passed on by filterClicked.
void ShopLandingPresenter::reportfilterClickedAnalytics(const std::string& manufacturer) {
    trackAction(shopMarketingSubsection(),
                StringFormatting::format(std::string(ShopSalesNames::ACTION_CLICKED_MANUFACTURER), {manufacturer}),
                shopLandingPage(), shopLandingPageData());
}

} // namespace veltro
