/*
 * Sets up back buttons on navigation items and builds small views with their colours, fonts, sizes
 * or accessibility texts already set. The helpers are static and share only the size constants
 * below. What they make goes back to the caller to place, apart from the circle, which is added to
 * the given view at once.
 */
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {
constexpr double kScannerExtraWidth = 200.0;
constexpr double kScannerHeightShare = 0.75;
constexpr double kCircleLineWidth = 1.0;
} // namespace

void UIUtil::addNavigationBackButton(const std::shared_ptr<platform::ViewController>& viewController,
                                     const std::string& text, std::function<void()> action) {
    // The chain ends quietly at the first null: no view controller, no navigation controller or no
    // top screen. The item changed is the top screen's, which need not be the view controller
    // passed in.
    auto navigation = viewController ? viewController->navigationController() : nullptr;
    auto top = navigation ? navigation->topViewController() : nullptr;
    if (!top) return;
    top->navigationItem().setBackBarButtonItem(
        std::make_shared<platform::BarButtonItem>(text, platform::BarButtonItem::Style::plain, std::move(action)));
}

void UIUtil::hideNavigationBackButton(const std::shared_ptr<platform::ViewController>& viewController) {
    if (viewController) viewController->navigationItem().setHidesBackButton(true);
}

std::shared_ptr<platform::BarButtonItem> UIUtil::backArrowButton(std::function<void()> action) {
    auto back = platform::BarButtonItem::withImage(platform::Image::named("back-arrow"), std::move(action));
    back->setAccessibilityLabel(getLocalizedString("Back"));
    return back;
}

std::shared_ptr<platform::View> UIUtil::drawCircleWithColor(platform::Color color, platform::View& view, double x,
                                                            double y, double radius) {
    // The frame starts one radius left of and above the centre: the defaults give {-5, -5, 10,
    // 10}. A corner radius of half the side is what makes the square round.
    auto circle = std::make_shared<platform::View>(platform::Rect{x - radius, y - radius, 2 * radius, 2 * radius});
    circle->setBackgroundColor(color);
    circle->setBorderColor(color);
    circle->setBorderWidth(kCircleLineWidth);
    circle->setCornerRadius(radius);
    circle->setUserInteractionEnabled(false);
    view.addSubview(circle);
    return circle;
}

std::shared_ptr<platform::CardScannerView> UIUtil::getCardScannerView() {
    const auto screen = platform::Screen::main()->bounds();
    // The frame is 200 wider than the screen while the fixed width below is the screen's own: for
    // a 400 by 800 screen the frame is 600 by 600 and the fixed size 400 by 600.
    auto scanner = std::make_shared<platform::CardScannerView>(
        platform::Rect{0, 0, screen.width + kScannerExtraWidth, screen.height * kScannerHeightShare});
    scanner->setHideLogo(true);
    scanner->setFixedWidth(screen.width);
    scanner->setFixedHeight(screen.height * kScannerHeightShare);
    scanner->setIsAccessibilityElement(true);
    scanner->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.SkanvoView.Name", "camera view label"));
    scanner->setAccessibilityHint(NSLocalizedAccessibilityString("Accessibility.SkanvoView.Hint", "Scan card hint"));
    return scanner;
}

std::shared_ptr<ListRowText01TableViewCell> UIUtil::getTextFieldView() {
    // The row cells are registered before one is asked for by its nib name.
    InputListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ListRowText01TableViewCell>(
        Utils::getViewFromNib(ListRowText01TableViewCell::kNibName));
    // Null when the nib gives no view or one of another class, so callers check the result.
    if (!cell) return nullptr;
    cell->textboxEntry()->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    return cell;
}

} // namespace veltro
