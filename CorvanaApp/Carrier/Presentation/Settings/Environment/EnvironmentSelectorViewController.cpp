#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorTableViewManager.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<EnvironmentSelectorViewController> EnvironmentSelectorViewController::makeScene() {
    auto page = AppBaseViewController::fromInterfaceFile<EnvironmentSelectorViewController>();
    page->useSceneTable(std::make_shared<EnvironmentSelectorTableViewManager>());
    auto presenter = std::make_shared<EnvironmentSelectorPresenter>();
    page->setPresenterObject(presenter);
    page->pickerView_ = std::make_shared<platform::PickerView>();
    page->pickerController_ = std::make_shared<EnvironmentSelectorPickerController>();
    page->pickerController_->setPresenter(presenter);
    presenter->setPickerController(page->pickerController_);
    page->pickerView_->setDataSource(page->pickerController_);
    page->pickerView_->setDelegate(page->pickerController_);
    return page;
}

std::shared_ptr<EnvironmentSelectorPresenter> EnvironmentSelectorViewController::presenter() const {
    return std::dynamic_pointer_cast<EnvironmentSelectorPresenter>(presenterObject());
}

std::shared_ptr<EnvironmentSelectorTableViewManager>
EnvironmentSelectorViewController::environmentSelectorTableViewManager() const {
    return std::dynamic_pointer_cast<EnvironmentSelectorTableViewManager>(tableViewManagerObject());
}

void EnvironmentSelectorViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    pickerPriority_ = kPickerHidden;
    if (pickerView_) {
        pickerView_->setAccessibilityIdentifier("environment.picker");
        pickerView_->setHidden(true);
        view()->addSubview(pickerView_);
    }
    if (auto manager = environmentSelectorTableViewManager()) manager->setEnvironmentSelectorPresenterDelegate(presenter());
    std::weak_ptr<EnvironmentSelectorViewController> weak =
        std::static_pointer_cast<EnvironmentSelectorViewController>(shared_from_this());
    navigationItem().setLeftBarButtonItem(std::make_shared<platform::BarButtonItem>(
        getLocalizedString("Back"), platform::BarButtonItem::Style::plain, [weak] {
            if (auto self = weak.lock()) self->backBtnClk();
        }));
}

void EnvironmentSelectorViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto shown = presenter()) shown->presentEnvironment();
}

void EnvironmentSelectorViewController::changeEnvironmentAction() {
    if (auto owner = presenter()) owner->presentChangeEnvironments();
}

// Back goes back: to the settings the page was pushed from, where closing the
// whole stack would close Settings with it; a page that is its stack's first
// screen closes the stack.
void EnvironmentSelectorViewController::backBtnClk() {
    auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    if (stack.size() > 1 && stack.back().get() == this) {
        navigation->popViewController(true);
    } else {
        navigation->dismiss(true);
    }
}

// The picker comes and goes at once: the desktop lays the page out without an
// animated pass, so the 0.3-second slide has nothing to run on.
void EnvironmentSelectorViewController::showEnvironmentPicker() {
    pickerPriority_ = kPickerShown;
    if (!pickerView_) return;
    pickerView_->reloadAllComponents();
    pickerView_->setHidden(false);
}

void EnvironmentSelectorViewController::hideEnvPicker() {
    pickerPriority_ = kPickerHidden;
    if (pickerView_) pickerView_->setHidden(true);
}

void EnvironmentSelectorViewController::setSelectedRow(int row) {
    if (pickerView_) pickerView_->selectRow(row, 0, false);
}

// Named as the Settings row that opens it, in the desktop's language.
std::optional<std::string> EnvironmentSelectorViewController::navigationTitle() {
    return getLocalizedString("Settings.Dev.Environment");
}

} // namespace veltro
