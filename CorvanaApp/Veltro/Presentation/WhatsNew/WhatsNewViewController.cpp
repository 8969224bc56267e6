/*
 * Assembles the what's-new screen and leaves its content to the presenter. The constructor
 * registers a table manager, makeScene attaches the presenter, loadView supplies the table and the
 * bottom stack, and viewDidLoad starts the presenter. That order matters, because presenting
 * reaches the table through the manager and puts the button into the stack.
 */
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewPresenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

constexpr double kWhatsNewSpacerAboveHomeIndicator = 100;
constexpr double kWhatsNewSpacer = 60;

// The page is dark: its rows lie on it without a background of their own.
class WhatsNewTableManager : public ListRowTableViewManager {
public:
    // The row item is ignored, so a cell turns clear whatever it shows; with the table cleared by
    // the presenter too, the black set in viewDidLoad is what lies behind the rows.
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>&) override {
        cell.setBackgroundColor(platform::Color::clear());
    }
};

} // namespace

// One manager is held in two places: the base receives it as its manager object, and the member
// lets loadView set the table without a cast.
WhatsNewViewController::WhatsNewViewController() : tableManager_(std::make_shared<WhatsNewTableManager>()) {
    setTableViewManagerObject(tableManager_);
}

std::shared_ptr<WhatsNewViewController> WhatsNewViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<WhatsNewViewController>();
    // The presenter has to be attached before the view loads: viewDidLoad skips presentScene when
    // presenter() is null, which would leave the page without rows or button.
    screen->setPresenterObject(std::make_shared<WhatsNewPresenter>());
    return screen;
}

// The scene's own table rather than the base's scene table: the bottom stack
// must lie below the table, so both go into the view here, in that order.
void WhatsNewViewController::loadView() {
    ListRowViewController::loadView();
    auto table = std::make_shared<platform::TableView>();
    tableManager_->setTableView(table);
    auto bottom = std::make_shared<platform::StackView>();
    bottom->setAxis(platform::StackView::Axis::vertical);
    view()->addSubview(table);
    view()->addSubview(bottom);
    setBottomStackView(bottom);
}

std::shared_ptr<WhatsNewPresenter> WhatsNewViewController::presenter() const {
    // Null when no presenter is set or when it is of another class, so callers test the result.
    return std::dynamic_pointer_cast<WhatsNewPresenter>(presenterObject());
}

void WhatsNewViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    if (auto scene = presenter()) scene->presentScene();
    view()->setBackgroundColor(veltroui::Colors::appBlackColor());
}

std::optional<std::string> WhatsNewViewController::navigationTitle() {
    return getLocalizedString("WhatsNew.Title.Navigation");
}

void WhatsNewViewController::buildBottomStackView(platform::StackView& stackView) {
    // Clearing first keeps a repeated build from piling up spacers. It also removes a button added
    // earlier, so the button has to be put in after this call.
    veltroui::StackViews::clearStack(stackView);
    const bool homeIndicator =
        veltroui::VeltroUIUtils::currentDeviceType() == veltroui::VeltroUIUtils::DeviceType::notched;
    veltroui::StackViews::addSpacerView(stackView, platform::Color::clear(),
                                        homeIndicator ? kWhatsNewSpacerAboveHomeIndicator : kWhatsNewSpacer);
}

} // namespace veltro
