#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/LocationSearchTable.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ZidizadeExperienceViewController> ZidizadeExperienceViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZidizadeExperienceViewController>();
    screen->setPresenterObject(std::make_shared<ZidizadeExperiencePresenter>());
    return screen;
}

void ZidizadeExperienceViewController::registerScenes() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    platform::Storyboard::registerScene(kStoryboard, ZidizadeAddressViewController::kScene,
                                        [] { return ZidizadeAddressViewController::makeScene(); });
    platform::Storyboard::registerScene(kStoryboard, LocationSearchTable::kScene,
                                        [] { return std::make_shared<LocationSearchTable>(); });
}

void ZidizadeExperienceViewController::loadView() {
    AppBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setAxis(platform::StackView::Axis::vertical);
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
}

std::shared_ptr<ZidizadeExperiencePresenter> ZidizadeExperienceViewController::presenter() const {
    return std::dynamic_pointer_cast<ZidizadeExperiencePresenter>(presenterObject());
}

const std::shared_ptr<SingleSelectLRTVM>& ZidizadeExperienceViewController::locationTableViewManager() {
    if (!locationTableViewManager_) locationTableViewManager_ = std::make_shared<SingleSelectLRTVM>();
    return locationTableViewManager_;
}

const std::shared_ptr<SingleSelectLRTVM>& ZidizadeExperienceViewController::performanceTableViewManager() {
    if (!performanceTableViewManager_) performanceTableViewManager_ = std::make_shared<SingleSelectLRTVM>();
    return performanceTableViewManager_;
}

void ZidizadeExperienceViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto listener = presenter();
    if (!listener) return;
    locationTableViewManager()->setDelegate(listener);
    performanceTableViewManager()->setDelegate(listener);
    setContentscrollView(scrollView_);
}

void ZidizadeExperienceViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (auto scene = presenter()) scene->presentScene();
}

std::optional<std::string> ZidizadeExperienceViewController::navigationTitle() {
    return getLocalizedString("ReportIssue.Navigation.Title");
}

void ZidizadeExperienceViewController::performMapSegue() {
    auto storyboard = platform::Storyboard::named(kStoryboard);
    auto map = std::dynamic_pointer_cast<ZidizadeAddressViewController>(
        storyboard ? storyboard->instantiateViewController(ZidizadeAddressViewController::kScene) : nullptr);
    auto navigation = navigationController();
    if (!map || !navigation) return;
    map->setDelegate(presenter());
    navigation->pushViewController(map, true);
}

} // namespace veltro
