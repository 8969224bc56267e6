/*
 * Builds the screen as a vertical stack inside a scroll view and leaves it empty: the rows come
 * from the presenter's view manager, which reaches the stack through stackView(). makeScene joins
 * the screen to its presenter, which is later found again by a cast. The views are made in
 * loadView and the cells registered in viewDidLoad, both before viewDidAppear asks the presenter
 * to load, so the stack is there when rows arrive.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

std::shared_ptr<ZuvaViewAgreementsViewController> ZuvaViewAgreementsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZuvaViewAgreementsViewController>();
    screen->setPresenterObject(std::make_shared<ZuvaViewAgreementsPresenter>());
    return screen;
}

std::shared_ptr<ZuvaViewAgreementsPresenter> ZuvaViewAgreementsViewController::presenter() const {
    // Null when no presenter is set or it is of another type, so callers check before use.
    return std::dynamic_pointer_cast<ZuvaViewAgreementsPresenter>(presenterObject());
}

void ZuvaViewAgreementsViewController::loadView() {
    AppBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setAxis(platform::StackView::Axis::vertical);
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
}

void ZuvaViewAgreementsViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

void ZuvaViewAgreementsViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    // Runs on each appearance, so coming back from a screen pushed on top loads again too.
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> ZuvaViewAgreementsViewController::navigationTitle() {
    return getLocalizedString("Account.Summary.Agreement");
}

} // namespace veltro
