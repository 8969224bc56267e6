/*
 * Holds the shared working parts of the device product pages: starting content loads, opening the
 * screens behind a page, following chooser picks and naming pages for analytics. A load enters the
 * caller's dispatch group, and its answer writes a member of this presenter and then leaves the
 * group, so the page can wait for several loads at once. The item details, the picture paths and
 * the selected item are set from outside, and the screen openers and analytics read them as they
 * stand at that moment. The openers return quietly when the screen or the details they need are
 * absent.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBasePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

// A string_view cannot be joined to a std::string with +, so the text is copied into a string
// first.
std::string pdpText(std::string_view value) { return std::string(value); }

} // namespace

PDPBasePresenter::PDPBasePresenter() = default;

std::shared_ptr<PDPBasePresenter> PDPBasePresenter::pdpSelf() {
    // The cast is unchecked and relies on the weak pointer referring to this very object. The
    // result is null once that pointer has expired.
    return std::static_pointer_cast<PDPBasePresenter>(appBaseWeak().lock());
}

std::shared_ptr<AppBaseViewController> PDPBasePresenter::salesViewController() const {
    return std::dynamic_pointer_cast<SalesBaseViewController>(viewControllerObject());
}

std::optional<std::string> PDPBasePresenter::sessionItemID() {
    auto itemID = rizirara::ShoppingEntity::shared()->itemId;
    // An empty id names no item: the page would look one up under "".
    if (itemID && itemID->empty()) itemID.reset();
    // failLoad needs a load pass and no content load has begun at this point, so a pass is begun
    // just to carry the error. The caller still gets an empty result and should start no loads
    // with it.
    if (!itemID) {
        failLoad(beginLoadPass(), std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, "No itemID"),
                 true);
    }
    return itemID;
}

bool PDPBasePresenter::isKindOf(std::string_view className) const {
    return className == "PDPBasePresenter" || SalesBasePresenter::isKindOf(className);
}

// --- Content loads -----------------------------------------------------------------

void PDPBasePresenter::getDevicesContent(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                         rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request starts: an answer that came at once would otherwise leave a group
    // that had not been entered.
    group.enter();
    // The three content loads share this one error slot, so it holds the failure recorded last.
    // Clearing it at the start keeps an earlier attempt's error from ending the new one.
    aemErrorEntity_.reset();
    // The handlers hold the presenter weakly, so a pending answer does not keep a closed page
    // alive. If the presenter is gone the value is dropped, but the group is still left.
    std::weak_ptr<PDPBasePresenter> weak = pdpSelf();
    // The lambda is mutable because a captured copy is const otherwise, and leave changes the
    // group. Both handlers get a copy, so the group is left whether the load ends in a value or a
    // failure.
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {}, {itemID},
        valueInto(pass, weak, &PDPBasePresenter::deviceDetailsContentEntity_, leave),
        failureInto(pass, weak, &PDPBasePresenter::aemErrorEntity_, leave),
        std::move(showStatusBlock));
}

void PDPBasePresenter::getNewDeviceContent(platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock showStatusBlock) {
    // Follows the same order as getDevicesContent: enter, clear the shared error, then request.
    // The previous texts stay in place until a new value replaces them.
    group.enter();
    aemErrorEntity_.reset();
    std::weak_ptr<PDPBasePresenter> weak = pdpSelf();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getNewDeviceContent(
        valueInto(pass, weak, &PDPBasePresenter::newDeviceContentEntity_, leave),
        failureInto(pass, weak, &PDPBasePresenter::aemErrorEntity_, leave),
        std::move(showStatusBlock));
}

void PDPBasePresenter::getLumoraContent(platform::DispatchGroup group, LoadPass pass,
                                        rizirara::ShowStatusBlock showStatusBlock) {
    // Unlike the other two loads, this one drops its old content first, so after a failure the
    // page finds no texts rather than those of an earlier load. It leaves the shared error slot as
    // it is, so a failure already recorded there survives this start.
    lumoraContentEntity_.reset();
    group.enter();
    std::weak_ptr<PDPBasePresenter> weak = pdpSelf();
    const auto leave = [group]() mutable { group.leave(); };
    // A failure here is reported under this content's own page name instead of the default device
    // page name.
    rizirara::LumoraContentInteractor().getAEMContent(
        valueInto(pass, weak, &PDPBasePresenter::lumoraContentEntity_, leave),
        failureInto(pass, weak, &PDPBasePresenter::aemErrorEntity_, leave, AnalyticsConstants::LumoraConstants::PAGE_NAME_QV_PDP),
        std::move(showStatusBlock));
}

// --- Controls and the screens the page opens ------------------------------------------

void PDPBasePresenter::manageAddToCartButton() {
    // The setters for the availability and the button do not touch the enabled state, so this has
    // to be called after either of them changes.
    if (addToCartButton_) addToCartButton_->setEnabled(isItemAvailable_);
}

void PDPBasePresenter::openDeviceOverview(const IdentifiedViewTapGestureRecognizer& sender) {
    auto overview = std::dynamic_pointer_cast<DeviceOverviewViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getDeviceOverviewStoryboard()));
    if (!overview || !itemDetailsEntity_) return;
    auto screen = salesViewController();
    if (!screen) return;
    // The ids and the section are handed over before the push, because the pushed screen starts
    // its presenter as soon as its view loads.
    overview->setProductId(itemDetailsEntity_->product.productID);
    overview->setEnsembleId(itemDetailsEntity_->product.item.itemID);
    const auto* section = sender.viewIDAs<DeviceOverviewViewController::SectionName>();
    // A tapped view that carries no section of this type opens nothing.
    if (!section) return;
    // Reviews are a web page and not a built section, so the overview screen prepared above is
    // dropped unused.
    if (*section == DeviceOverviewViewController::SectionName::reviews) {
        showReviewsWebpage();
        return;
    }
    overview->setSectionName(*section);
    if (auto navigation = screen->navigationController()) navigation->pushViewController(overview, true);
}

std::string PDPBasePresenter::reviewsLink(const std::string& linkTemplate, const std::string& groupID) {
    const auto marker = linkTemplate.find("%@");
    if (marker == std::string::npos) return linkTemplate;
    // Adding 2 skips both characters of the marker. For the template "r/%@/all" the marker is at
    // 2, so the group "a/b" gives "r/" + "a%2Fb" + "/all". An id that cannot be encoded leaves its
    // place empty.
    return linkTemplate.substr(0, marker) + encodeToUTF8(groupID).value_or("") + linkTemplate.substr(marker + 2);
}

std::string PDPBasePresenter::writeReviewButtonsRemoval() {
    std::string script;
    for (const auto id : kWriteReviewButtonIDs) {
        // The snippet is repeated for both ids within one script. That works because var may
        // declare the same name twice, which let may not. The id sits between single quotes, so it
        // must not contain one itself.
        script += "var element = document.getElementById('" + pdpText(id) +
                  "'); element.parentElement.removeChild(element);";
    }
    return script;
}

void PDPBasePresenter::showReviewsWebpage() {
    auto page = std::dynamic_pointer_cast<SalesWebviewController>(
        Utils::getStoryboardInitialViewController(SalesWebviewController::kStoryboard));
    if (!page || !itemDetailsEntity_) return;
    auto screen = salesViewController();
    if (!screen) return;
    // The page is fully configured before it is pushed, so the script and the flags are in place
    // when its view loads.
    page->setScript(writeReviewButtonsRemoval());
    page->setIsAuthenticatedPage(false);
    page->setIsLoginMenuAllowed(false);
    page->setUrl(reviewsLink(AemEndPoint::salesReviewsURL().endpointString(), itemDetailsEntity_->groupID));
    page->setPageTitle(getLocalizedString("Sales.Device.Details.Title"));
    if (auto navigation = screen->navigationController()) navigation->pushViewController(page, true);
    upperFunnelPageDisplayedAnalytics(std::nullopt,
                                      getPageName(AnalyticsConstants::SalesConstants::PAGE_NAME_DEVICE_OVERVIEW));
}

void PDPBasePresenter::showMoreDeviceImages() {
    auto gallery = std::dynamic_pointer_cast<DeviceCarouselViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getDeviceCarouselStoryboard()));
    if (!gallery) return;
    auto screen = salesViewController();
    if (!screen) return;
    // This style keeps the product page's views in place beneath the gallery, which paints its own
    // background when it appears. It must be set before present to take effect.
    gallery->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
    // The gallery builds its pages when it appears, so the paths have to be there before it is
    // presented.
    gallery->setImageURLs(imageURLs_);
    screen->present(gallery, true);
    upperFunnelPageDisplayedAnalytics(std::nullopt, getPageName(AnalyticsConstants::SalesConstants::PAGE_NAME_ZOOM_VIEW));
}

void PDPBasePresenter::showReviews() { showReviewsWebpage(); }

bool PDPBasePresenter::isSelectedItemReserved() const {
    const auto& reservation = rizirara::ShoppingEntity::shared()->quorvel;
    // The session may hold no reservation, so its id is read only after that check. A selected
    // item then compares unequal to the empty optional, and the answer is false.
    const std::optional<std::string> reserved =
        reservation ? std::optional<std::string>(reservation->reservedItemID) : std::nullopt;
    return selectedItemID_ == reserved;
}

// --- Chooser picks -------------------------------------------------------------------

void PDPBasePresenter::colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser, const std::string&,
                                    const std::string&) {
    auto previous = prevColorChooser_.lock();
    // The same chooser may report twice in a row; clearing it then would wipe the pick just made.
    // A previous chooser whose view is already gone locks to null and needs no clearing.
    if (previous && previous != currentColorChooser) previous->clearPreviousSelection();
    prevColorChooser_ = currentColorChooser;
    // A pick changes the item but not the need for the content sections, so the flag is lowered
    // here and stays so until setBuildAEMSection raises it.
    buildAEMSection_ = false;
}

void PDPBasePresenter::sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser, const std::string&,
                                   const std::string&) {
    auto previous = prevSizeChooser_.lock();
    // Sizes are tracked apart from colours, so a storage pick clears an earlier size chooser and
    // leaves the colour selection alone.
    if (previous && previous != currentSizeChooser) previous->clearPreviousSelection();
    prevSizeChooser_ = currentSizeChooser;
    buildAEMSection_ = false;
}

// --- Analytics -------------------------------------------------------------------------

std::string PDPBasePresenter::getPageName(std::string_view pageName) const {
    return StringFormatting::format(pdpText(pageName), {getShopFlow().value_or("")});
}

void PDPBasePresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity,
                                            std::string_view pageName) {
    // Expects the unfilled name template, as failureInto passes it. A name already filled by
    // getPageName would go through the formatter a second time.
    SalesPresenter::reportErrorAnalytics(getPageName(pageName), errorEntity);
}

std::string PDPBasePresenter::getProductArray() {
    std::optional<std::string> sku;
    if (deviceDetailsContentEntity_) {
        // With nothing selected the lookup runs with an empty id. When the content is not loaded
        // or no item is found, sku stays empty and a product is still passed on without it.
        if (auto item = deviceDetailsContentEntity_->getItem(selectedItemID_.value_or(""))) sku = item->ensembleID;
    }
    return getAnalyticsProductArray({AnalyticsProduct(std::nullopt, sku, 1, std::nullopt)});
}

} // namespace veltro
