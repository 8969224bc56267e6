/*
 * Lays out the sheet and starts its load. makeScene() pairs the screen with its presenter, and
 * viewDidLoad() puts the title above a stack that is still empty, fixes the height and calls
 * presentScene(). The grid arrives later, when the presenter's view builder adds it to stackView_,
 * which exists from construction.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDevicePresenter.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

AddNewDeviceViewController::AddNewDeviceViewController()
    : titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      stackView_(std::make_shared<platform::StackView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    titleLabel_->setTextAlignment(platform::TextAlignment::center);
}

std::shared_ptr<AddNewDeviceViewController> AddNewDeviceViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AddNewDeviceViewController>();
    // The presenter has to be in place before the view loads: viewDidLoad() is what starts the
    // load, and it skips that step without one.
    screen->setPresenterObject(std::make_shared<AddNewDevicePresenter>());
    return screen;
}

// Null when no presenter is set or it is of another class, so callers have to check.
std::shared_ptr<AddNewDevicePresenter> AddNewDeviceViewController::presenter() const {
    return std::dynamic_pointer_cast<AddNewDevicePresenter>(presenterObject());
}

void AddNewDeviceViewController::viewDidLoad() {
    PopupViewController::viewDidLoad();
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(16);
    column->setLayoutMargins({20, 0, 16, 0});
    column->addArrangedSubview(titleLabel_);
    column->addArrangedSubview(stackView_);
    view()->addSubview(column);
    // The scene is drawn at a fixed height: the sheet sizes its row when the
    // screen is added, before the kinds have loaded.
    auto frame = view()->frame();
    frame.height = kSceneHeight;
    view()->setFrame(frame);
    // Comes after the stack is in the view and the height is set, so the load's result finds the
    // layout ready even if it arrives quickly. Without a presenter the sheet shows just its title.
    if (auto loader = presenter()) loader->presentScene();
    titleLabel_->setAttributedText(StyledText::getAttributedText(getLocalizedString("Dashboard.AddNewDevice.Title"),
                                                                 ornamentable::FontStyle::CellTitle,
                                                                 veltroui::Colors::gray5()));
}

// The colour is set after the base class has run, so it replaces any background the base may have
// given the view.
void AddNewDeviceViewController::viewWillAppear(bool animated) {
    PopupViewController::viewWillAppear(animated);
    view()->setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
}

} // namespace veltro
