#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FavouriteButtonView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

std::shared_ptr<ChangeStoreViewController> ChangeStoreViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ChangeStoreViewController>();
    screen->setPresenterObject(std::make_shared<ChangeStorePresenter>());
    return screen;
}

void ChangeStoreViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
}

std::shared_ptr<ChangeStorePresenter> ChangeStoreViewController::presenter() const {
    return std::dynamic_pointer_cast<ChangeStorePresenter>(presenterObject());
}

bool ChangeStoreViewController::isKindOf(std::string_view className) const {
    return className == "ChangeStoreViewController" || SalesListRowViewController::isKindOf(className);
}

std::optional<std::string> ChangeStoreViewController::navigationTitle() {
    if (!aemContent_) return std::nullopt;
    return selectedStore_ ? aemContent_->bopuisChangeStoreLabel : aemContent_->bopuisFindStoreLabel;
}

void ChangeStoreViewController::viewDidLoad() {
    addBaseStoreView();
    SalesListRowViewController::viewDidLoad();
}

void ChangeStoreViewController::viewWillAppear(bool animated) {
    SalesListRowViewController::viewWillAppear(animated);
    customizeForChangeStore();
}

void ChangeStoreViewController::customizeForChangeStore() {
    removeFilters();
    configureDetailsPanel();
}

void ChangeStoreViewController::addBaseStoreView() {
    auto locator = std::dynamic_pointer_cast<FindStoreViewController>(
        platform::Storyboard::named(FindStoreViewController::kStoryboard)
            ? platform::Storyboard::named(FindStoreViewController::kStoryboard)->instantiateInitialViewController()
            : nullptr);
    if (!locator) return;
    addChild(locator);
    auto owner = presenter();
    locator->setPresenter(owner);
    // The locator's presenter link points at the locator now; this screen
    // stays the presenter's own screen.
    if (owner) owner->setViewControllerObject(shared_from_this());
    locator->beginAppearanceTransition(true, true);
    // Kept before the locator's view loads: loading starts the presenter,
    // which reaches the locator through this field, and its location set-up
    // may speak to the locator at once (a location refused, for one).
    findStoreVC_ = locator;
    const auto frame = view()->frame();
    locator->view()->setFrame({frame.x, frame.y + kLocatorTopInset, frame.width, frame.height - kLocatorTopInset});
    view()->addSubview(locator->view());
}

void ChangeStoreViewController::removeFilters() {
    if (!findStoreVC_) return;
    for (const auto& button : findStoreVC_->searchPanelFilterButtonsStackView()->arrangedSubviews()) button->setHidden(true);
    if (auto header = findStoreVC_->searchPanelFilterHeaderLabel()) {
        header->setText(aemContent_ ? aemContent_->bopuisOnlyInStockDisclaimer : std::string());
    }
}

void ChangeStoreViewController::configureDetailsPanel() {
    auto buttons = findStoreVC_ ? findStoreVC_->detailsPanelButtonStack() : nullptr;
    // The locator's own buttons leave the panel altogether: one only taken out
    // of the arrangement would still be drawn and answer a click (its
    // favourite's refresh lists every store, stock or none).
    if (buttons) veltroui::StackViews::clearStack(*buttons);
    if (findStoreVC_) {
        for (const auto& row : findStoreVC_->storeOptionsStack()->arrangedSubviews()) row->setHidden(true);
        for (const auto& row : findStoreVC_->repairHoursStack()->arrangedSubviews()) row->setHidden(true);
    }
    auto views = platform::Nib::instantiate(FavouriteButtonView::kNibName);
    auto control = views.empty() ? nullptr : std::dynamic_pointer_cast<FavouriteButtonView>(views.front());
    if (!control) return;
    control->setTitleText(aemContent_ ? aemContent_->bopuisChooseStoreLabel : std::string());
    std::weak_ptr<ChangeStoreViewController> weak =
        std::dynamic_pointer_cast<ChangeStoreViewController>(shared_from_this());
    control->buttonTapEventBlock = [weak] {
        if (auto screen = weak.lock()) screen->selectShownStore();
    };
    if (buttons) buttons->addArrangedSubview(control);
    selectStoreView_ = control;
}

void ChangeStoreViewController::showDetailsPanel(const FindStorePresenter::StoreDetails& storeDetails) {
    const auto& store = storeDetails.first;
    if (!store) return;
    currentStore_ = store;
    const bool chosen = selectedStore_ && selectedStore_->storeId == store->storeId;
    if (selectStoreView_) {
        selectStoreView_->setTitleText(
            aemContent_ ? (chosen ? aemContent_->bopuisStoreSelectedLabel : aemContent_->bopuisChooseStoreLabel)
                        : std::string());
        selectStoreView_->setSelected(chosen);
    }
    if (!findStoreVC_) return;
    findStoreVC_->detailsPanelStoreName()->setText(store->name);
    findStoreVC_->detailsPanelDistance()->setText(StringConversions::toDistanceInMiles(store->distance));
    findStoreVC_->detailsPanelStoreAddress()->setText(store->address.address1);
    findStoreVC_->detailsPanelCityStateZip()->setText(FindStoreViewBuilder::cityStateZip(*store));
    findStoreVC_->detailsPanelPhoneNumber()->setText(formatAsPhone(store->phone));
    auto hours = findStoreVC_->detailsPanelStoreHours();
    auto header = findStoreVC_->detailsPanelStoreHoursHeader();
    if (!store->salesHours) {
        hours->setHidden(true);
        header->setHidden(true);
    } else {
        hours->setHidden(false);
        header->setHidden(false);
        hours->setAttributedText(StyledText::getHTMLAttributedString(FindStoreViewBuilder::hoursHTML(*store->salesHours),
                                                                     ornamentable::FontStyle::Body1));
    }
    findStoreVC_->detailsPanelVisibility(FindStoreViewController::State::show);
    // As in the store locator, the store opened is told by what the panel shows of it.
    findStoreVC_->tellDetails();
}

void ChangeStoreViewController::selectShownStore() {
    // Only a store the panel shows can be chosen: a tap before any store was
    // shown would hand back no store and empty the delivery step's pickup.
    if (!currentStore_) return;
    selectedStore_ = currentStore_;
    if (auto owner = presenter()) owner->storeSelectedAnalytics();
    // The screen was presented inside its own navigation stack: its presenter
    // takes the whole stack away. The screen goes with it, so the choice and
    // who is told of it are taken along now.
    std::shared_ptr<platform::ViewController> shown = shared_from_this();
    if (auto stack = navigationController()) shown = stack;
    auto presenting = shown->presentingViewController();
    auto owner = presenter();
    (presenting ? presenting : shown)->dismiss(
        true, [told = delegate_, stores = owner ? owner->storeEntity() : nullptr, chosen = selectedStore_] {
            if (told) told->seletedStore(stores, chosen);
        });
}

} // namespace veltro
