/*
 * Builds the settings page and connects its parts. The factory installs a table manager and a
 * presenter on the page, and once the view has loaded the page makes the presenter the manager's
 * delegate and asks it for the settings. Close goes back through the navigation controller when
 * there is one.
 */
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsTableViewManager.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<SettingsViewController> SettingsViewController::makePage() {
    auto page = AppBaseViewController::fromInterfaceFile<SettingsViewController>();
    // Both objects are installed before the page is handed out, because viewDidLoad reads them
    // back and skips whichever is missing.
    page->useSceneTable(std::make_shared<SettingsTableViewManager>());
    page->setPresenterObject(std::make_shared<SettingsPresenterImpl>());
    return page;
}

std::shared_ptr<platform::ViewController> SettingsViewController::makeScene() {
    return platform::NavigationController::make(makePage());
}

std::shared_ptr<SettingsPresenter> SettingsViewController::presenter() const {
    return std::dynamic_pointer_cast<SettingsPresenter>(presenterObject());
}

void SettingsViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    std::weak_ptr<SettingsViewController> weak = std::static_pointer_cast<SettingsViewController>(shared_from_this());
    // The page holds the button through its navigation item, so the action captures the page
    // weakly; a strong capture would keep the two alive in a cycle.
    auto close = std::make_shared<platform::BarButtonItem>(getLocalizedString("Close"), platform::BarButtonItem::Style::plain, [weak] {
        if (auto self = weak.lock()) self->closeButtonAction();
    });
    navigationItem().setLeftBarButtonItem(close);
    auto settings = presenter();
    // The delegate is set before the settings are requested, so the manager already has it when
    // rows arrive.
    if (auto manager = tableViewManager()) manager->setDelegate(settings);
    if (settings) settings->getSettings();
}

std::optional<std::string> SettingsViewController::navigationTitle() { return getLocalizedString("Settings.Title"); }

void SettingsViewController::closeButtonAction() {
    auto navigation = navigationController();
    if (navigation) {
        navigation->dismiss(true);
    } else {
        dismiss(true);
    }
}

} // namespace veltro
