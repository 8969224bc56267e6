#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ZuvaLeaseViewController> ZuvaLeaseViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZuvaLeaseViewController>();
    screen->useSceneTable(std::make_shared<ZuvaTableViewManager>());
    screen->setPresenterObject(std::make_shared<ZuvaLeasePresenter>());
    return screen;
}

std::shared_ptr<ZuvaLeasePresenter> ZuvaLeaseViewController::presenter() const {
    return std::dynamic_pointer_cast<ZuvaLeasePresenter>(presenterObject());
}

std::shared_ptr<ZuvaTableViewManager> ZuvaLeaseViewController::zuvaTableViewManager() const {
    return std::dynamic_pointer_cast<ZuvaTableViewManager>(tableViewManager());
}

void ZuvaLeaseViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto owner = presenter();
    auto manager = zuvaTableViewManager();
    if (!owner || !manager) return;
    manager->setDelegate(owner);
    std::weak_ptr<ZuvaLeasePresenter> weak = owner;
    // Save follows the pick every time its row is made, also when the page is
    // built again after the FAQ: the pick is kept and shown, and a Save turned
    // off beside it would leave the person a choice on screen that cannot be
    // saved without tapping it once more.
    manager->setSaveRule([weak] {
        auto shown = weak.lock();
        return shown && shown->saveAllowed();
    });
}

void ZuvaLeaseViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> ZuvaLeaseViewController::navigationTitle() { return getLocalizedString("ZuvaLease.Title"); }

} // namespace veltro
