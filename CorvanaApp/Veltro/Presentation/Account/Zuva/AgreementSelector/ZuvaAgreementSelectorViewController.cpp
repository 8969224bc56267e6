/*
 * Prepares an empty screen that other code fills. makeScene pairs the screen with its presenter,
 * loadView builds a scrolling vertical stack and a separate footer stack, and viewDidAppear passes
 * control to the presenter's presentScene. No row or button is made here, and both stacks are null
 * until loadView has run.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<ZuvaAgreementSelectorViewController> ZuvaAgreementSelectorViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZuvaAgreementSelectorViewController>();
    screen->setPresenterObject(std::make_shared<ZuvaAgreementSelectorPresenter>());
    return screen;
}

// The cast gives null when no presenter is set or when it is of another type, so callers test the
// result before using it.
std::shared_ptr<ZuvaAgreementSelectorPresenter> ZuvaAgreementSelectorViewController::presenter() const {
    return std::dynamic_pointer_cast<ZuvaAgreementSelectorPresenter>(presenterObject());
}

void ZuvaAgreementSelectorViewController::loadView() {
    AppBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setAxis(platform::StackView::Axis::vertical);
    scrollView_->addSubview(stackView_);
    buttonContainer_ = std::make_shared<platform::StackView>();
    buttonContainer_->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(scrollView_);
    // A sibling of the scroll view and not its child, so the footer does not move when the
    // sections scroll.
    view()->addSubview(buttonContainer_);
    setBottomStackView(buttonContainer_);
    setContentscrollView(scrollView_);
}

void ZuvaAgreementSelectorViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void ZuvaAgreementSelectorViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    // Started on appearing and not in viewDidLoad, so that coming back to a view already loaded
    // presents the scene again.
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> ZuvaAgreementSelectorViewController::navigationTitle() {
    return getLocalizedString("Zuva.Agreement.Selector");
}

} // namespace veltro
