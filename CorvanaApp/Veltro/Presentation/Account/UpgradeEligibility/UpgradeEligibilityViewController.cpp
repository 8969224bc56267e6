/*
 * Lays out a popup with a heading, two caption-and-amount rows and an explanatory text, and gives
 * a screen reader one element for each row. The labels and rows are made in the constructor,
 * stacked when the view loads and filled by the presenter just before the view appears. The
 * accessibility elements are built from the filled labels, so they come after the presenter's
 * work, and they are rebuilt once the view has appeared.
 */
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityTextView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>

namespace veltro {

namespace {

// A caption on the left and its amount on the right.
std::shared_ptr<platform::StackView> upgradeEligibilityAmountRow(
    const std::shared_ptr<ornamentable::StyledLabel>& caption,
    const std::shared_ptr<ornamentable::StyledLabel>& amount) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(12);
    // Only the amount is aligned, which puts the figures of the rows against the right edge.
    amount->setTextAlignment(platform::TextAlignment::right);
    row->addArrangedSubview(caption);
    row->addArrangedSubview(amount);
    return row;
}

} // namespace

UpgradeEligibilityViewController::UpgradeEligibilityViewController()
    : titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H3)),
      firstLeftLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      secondLeftLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      thirdLeftLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      firstRightLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      secondRightLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      thirdRightLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      optionsTextView_(std::make_shared<AccessibilityTextView>()) {
    // The rows take the labels by shared pointer, so the presenter can go on writing to the same
    // labels and hide a whole row through its stack.
    firstLabelStack_ = upgradeEligibilityAmountRow(firstLeftLabel_, firstRightLabel_);
    secondLabelStack_ = upgradeEligibilityAmountRow(secondLeftLabel_, secondRightLabel_);
    // The scene's third row holds nothing: it stays out of sight.
    thirdLabelStack_ = upgradeEligibilityAmountRow(thirdLeftLabel_, thirdRightLabel_);
    thirdLabelStack_->setHidden(true);
    optionsTextView_->setEditable(false);
    // The text view serves as a plain, fixed-height paragraph: it takes no typing and does not
    // scroll.
    optionsTextView_->setScrollEnabled(false);
    optionsTextView_->setFixedHeight(kOptionsTextHeight);
}

std::shared_ptr<UpgradeEligibilityViewController> UpgradeEligibilityViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<UpgradeEligibilityViewController>();
    screen->setPresenterObject(std::make_shared<UpgradeEligibilityPresenter>());
    return screen;
}

std::shared_ptr<UpgradeEligibilityPresenter> UpgradeEligibilityViewController::presenter() const {
    return std::dynamic_pointer_cast<UpgradeEligibilityPresenter>(presenterObject());
}

void UpgradeEligibilityViewController::viewDidLoad() {
    PopupViewController::viewDidLoad();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(12);
    stack->setLayoutMargins({16, 20, 16, 20});
    // The order of this list is the order on screen from top to bottom. The hidden third row is
    // stacked too, so showing it would need no change here.
    for (const auto& part : std::vector<std::shared_ptr<platform::View>>{
             titleLabel_, firstLabelStack_, secondLabelStack_, thirdLabelStack_, optionsTextView_}) {
        stack->addArrangedSubview(part);
    }
    view()->setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
    optionsTextView_->setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
    view()->addSubview(stack);
    // The scene is drawn at a fixed height: the sheet sizes its row when the
    // screen is added, before any text is filled in.
    auto frame = view()->frame();
    // Only the height is replaced; the position and width that the view already has are kept.
    frame.height = kSceneHeight;
    view()->setFrame(frame);
}

void UpgradeEligibilityViewController::viewWillAppear(bool animated) {
    PopupViewController::viewWillAppear(animated);
    // The filling has to come before the accessibility call below, which copies the label texts
    // and checks whether the first row is hidden. The other way round, a reader would get the
    // words and rows of the previous appearance.
    if (auto filler = presenter()) filler->presentScene();
    setCustomAccessibility();
}

void UpgradeEligibilityViewController::viewDidAppear(bool animated) {
    PopupViewController::viewDidAppear(animated);
    // Runs a second time because the elements hold copies: whatever the labels and their frames
    // have become by the end of the appearance is picked up here.
    setCustomAccessibility();
}

void UpgradeEligibilityViewController::reportAnalytics() {
    auto reporter = presenter();
    if (!reporter) return;
    reporter->trackPage(
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
        std::string(
            AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_UPGRADE_ELIGIBILITY));
}

// Makes a new element on each call and leaves both labels unchanged. The caption becomes the
// spoken name and the amount its value, so a row is read in one go.
std::shared_ptr<platform::View> UpgradeEligibilityViewController::setUpAccessibleElement(
    const ornamentable::StyledLabel& caption, const ornamentable::StyledLabel& value) {
    // The union of the two labels' own frames. Stacked views are placed by
    // the renderer, which keeps no frames here, so the reader finds the row by
    // its place in the screen's order, not by where it stands.
    const auto a = caption.frame();
    const auto b = value.frame();
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    // With a caption at 0, 0 sized 100 by 20 and an amount at 200, 4 sized 50 by 16, the right
    // edge is 250 and the bottom 20, so the element gets the frame 0, 0, 250, 20.
    auto element = std::make_shared<platform::View>(
        platform::Rect{left, top, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - top});
    element->setIsAccessibilityElement(true);
    element->setAccessibilityLabel(caption.text());
    element->setAccessibilityValue(value.text());
    return element;
}

void UpgradeEligibilityViewController::setCustomAccessibility() {
    titleLabel_->setIsAccessibilityElement(true);
    titleLabel_->setAccessibilityTraits(platform::AccessibilityTraits::header);
    optionsTextView_->setIsAccessibilityElement(true);
    optionsTextView_->setAccessibilityTraits(platform::AccessibilityTraits::none);
    auto first = setUpAccessibleElement(*firstLeftLabel_, *firstRightLabel_);
    auto second = setUpAccessibleElement(*secondLeftLabel_, *secondRightLabel_);
    // The new pair replaces the one from the last call, and the member keeps both elements alive
    // with the screen, even the first when it is left out of the order below.
    rowElements_ = {first, second};
    // A hidden turn-in row would be read with whatever its labels last held.
    std::vector<std::shared_ptr<platform::View>> order{titleLabel_};
    if (!firstLabelStack_->isHidden()) order.push_back(first);
    // The buy-out row is listed in any case, matching the presenter, which never hides it; with no
    // amount its value is simply empty.
    order.push_back(second);
    order.push_back(optionsTextView_);
    // Replaces the whole reading order: heading, turn-in row if visible, buy-out row, then the
    // options text. A part added to the stack has to be added to this list as well, or the order
    // will not include it.
    view()->setAccessibilityElements(order);
}

} // namespace veltro
