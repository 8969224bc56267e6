/*
 * Provides the empty scrolling frame of the form and restarts the form on each appearance. Loading
 * the view registers the row cells and nests a vertical stack in a scroll view; the rows
 * themselves are put into that stack later, by the presenter's view manager. The stack and the
 * table manager are the parts that manager takes from this screen.
 */
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

ChatSurveyViewController::ChatSurveyViewController() : tableViewmanager_(std::make_shared<SingleSelectLRTVM>()) {}

std::shared_ptr<ChatSurveyViewController> ChatSurveyViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ChatSurveyViewController>();
    screen->setPresenterObject(std::make_shared<ChatSurveyPresenter>());
    return screen;
}

std::shared_ptr<ChatSurveyPresenter> ChatSurveyViewController::presenter() const {
    return std::dynamic_pointer_cast<ChatSurveyPresenter>(presenterObject());
}

void ChatSurveyViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The rows come from the interface files of the kit's and the application's cells.
    veltroui::ListRowCellRegistry::shared();
    // Registered before the presenter can build the form, since its rows are made from these
    // cells.
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    scrollView_ = std::make_shared<platform::ScrollView>();
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setAxis(platform::StackView::Axis::vertical);
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
}

// The old rows are removed at once, so they do not stay on screen while the reasons load again.
// The typed text survives this, because the presenter still holds the old fields and build reads
// them from there.
void ChatSurveyViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (stackView_) veltroui::StackViews::clearStack(*stackView_);
    setScrollView();
    if (auto form = presenter()) form->presentScene();
}

void ChatSurveyViewController::setScrollView() { setContentscrollView(scrollView_); }

std::optional<std::string> ChatSurveyViewController::navigationTitle() { return getLocalizedString("Chat.Title"); }

} // namespace veltro
