/*
 * Lays out the map step in code and leaves searching, locating and pinning to the presenter.
 * loadView gives the presenter the search bar's holder and makes it the map's delegate;
 * viewDidLoad then has it build the search on those views. Select sends the choice to the delegate
 * and pops the screen, and disappearing releases the search.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ZidizadeAddressViewController> ZidizadeAddressViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZidizadeAddressViewController>();
    // Has to come before the view loads: without a presenter, loadView and viewDidLoad skip their
    // wiring without an error, leaving a map with no search bar and no delegate.
    screen->setPresenterObject(std::make_shared<ZidizadeAddressPresenter>());
    return screen;
}

void ZidizadeAddressViewController::loadView() {
    AppBaseViewController::loadView();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    searchBarHolder_ = std::make_shared<platform::View>();
    localMapView_ = std::make_shared<platform::MapView>();
    localMapView_->setShowsUserLocation(true);
    localMapView_->setAccessibilityLabel(getLocalizedString("Accessibility.ReportIssue.Map.Lbl", "LocalizableAccessibility"));
    auto buttons = std::make_shared<platform::StackView>();
    buttons->setAxis(platform::StackView::Axis::horizontal);
    currentLocationButton_ = std::make_shared<platform::Button>();
    currentLocationButton_->setTitle(getLocalizedString("ReportIssue.CurrentLocation"));
    selectButton_ = std::make_shared<platform::Button>();
    // The screen owns the buttons and their actions refer back to it, so a strong capture would
    // form a cycle that keeps the screen alive.
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    currentLocationButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = std::static_pointer_cast<ZidizadeAddressViewController>(weak.lock())) screen->useButtonPressed();
    });
    selectButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = std::static_pointer_cast<ZidizadeAddressViewController>(weak.lock())) {
            screen->selectButtonPressed();
        }
    });
    buttons->addArrangedSubview(currentLocationButton_);
    buttons->addArrangedSubview(selectButton_);
    stack->addArrangedSubview(searchBarHolder_);
    stack->addArrangedSubview(localMapView_);
    stack->addArrangedSubview(buttons);
    view()->addSubview(stack);
    // The scene's connections: the search bar's holder and the map's delegate.
    if (auto scene = presenter()) {
        // The presenter holds the holder weakly; this screen keeps it alive.
        scene->setSearchBarHolder(searchBarHolder_);
        localMapView_->setDelegate(scene);
    }
}

std::shared_ptr<ZidizadeAddressPresenter> ZidizadeAddressViewController::presenter() const {
    // Null when no presenter is set or it is of another type, so callers test the result.
    return std::dynamic_pointer_cast<ZidizadeAddressPresenter>(presenterObject());
}

void ZidizadeAddressViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    selectButton_->setTitle(getLocalizedString("ReportIssue.Button.Select"));
    // Needs the holder and the map from loadView: the bar is added only if the holder is already
    // known.
    if (auto scene = presenter()) scene->setUpSearchController();
}

void ZidizadeAddressViewController::viewWillDisappear(bool animated) {
    AppBaseViewController::viewWillDisappear(animated);
    // The results list holds the presenter strongly, and the presenter holds the list through its
    // search controller. Releasing here breaks that cycle, which would otherwise outlive the
    // screen.
    if (auto scene = presenter()) scene->releaseSearchController();
}

std::optional<std::string> ZidizadeAddressViewController::navigationTitle() {
    return getLocalizedString("ReportIssue.Navigation.Title");
}

void ZidizadeAddressViewController::useButtonPressed() {
    if (auto scene = presenter()) scene->getLocation();
}

void ZidizadeAddressViewController::selectButtonPressed() {
    auto scene = presenter();
    // The current location is recognised by its text: getLocation stores this same localized
    // string as the address line, so both must use the same key. A pin dropped later replaces the
    // line, and Select then sends the pin. With nothing chosen the line is empty, the comparison
    // fails and displayAddress returns without sending.
    if (scene && scene->addressLine() == getLocalizedString("ReportIssue.CurrentLocation")) {
        if (delegate_) delegate_->currentLocationSelected();
    } else if (scene) {
        scene->displayAddress();
    }
    // Closes the map even when nothing was sent.
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

} // namespace veltro
