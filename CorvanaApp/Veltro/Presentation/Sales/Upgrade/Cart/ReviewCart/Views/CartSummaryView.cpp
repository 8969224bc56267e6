/*
 * Builds the cart's totals card in code: two titled amounts beside a caret, and below a divider a
 * third amount and a line of text. The constructor creates and arranges the labels once,
 * awakeFromNib has the dividers coloured, and showTotals fills the labels in one of two layouts,
 * chosen by whether the cart has a separate charge for its earlier months. setTapAction gives the
 * card and its caret one shared action. registerNib has to run before the card can be loaded by
 * its nib name.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Nib.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;

constexpr double kDividerThickness = 1.0;
constexpr double kCaretSide = 24.0;
// An amount is never broken over two lines: a wide one is drawn smaller.
constexpr double kLeastAmountScale = 0.5;

std::shared_ptr<ornamentable::StyledLabel> amountLabel() {
    auto label = CellOutlets::styledLabel(FontStyle::H3);
    // The two settings work together: one line rules out wrapping, and the scale lets the text
    // shrink to half its size to fit.
    label->setNumberOfLines(1);
    label->setMinimumScaleFactor(kLeastAmountScale);
    return label;
}

// The column holds the same label objects as the card's members, so showTotals can fill them later
// without searching the view tree.
std::shared_ptr<platform::StackView> titledAmount(const std::shared_ptr<ornamentable::StyledLabel>& title,
                                                  const std::shared_ptr<ornamentable::StyledLabel>& amount) {
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(4);
    column->addArrangedSubview(title);
    column->addArrangedSubview(amount);
    return column;
}

// An amount that cannot be formatted becomes an empty text, so its label stays blank.
std::string currency(double amount) { return Utils::doubleToCurrency(amount).value_or(""); }

void setTitle(ornamentable::StyledLabel& label, const std::string& text) {
    label.setAttributedText(StyledText::getAttributedText(text, FontStyle::CellTitle));
}

// The styled text brings its own font, so style and weight are given again with each new amount.
void setAmount(ornamentable::StyledLabel& label, const std::string& text) {
    label.setAttributedText(
        StyledText::getAttributedText(text, FontStyle::H3, std::nullopt, platform::FontWeight::semibold));
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// bottomView_ is made from bottomTitleLabel_ and bottomValueLabel_, so both must be declared
// before it.
CartSummaryView::CartSummaryView()
    : horizontalDividerView_(std::make_shared<platform::View>()),
      bottomValueLabel_(amountLabel()),
      bottomTitleLabel_(CellOutlets::styledLabel(FontStyle::CellTitle)),
      topRightValueLabel_(amountLabel()),
      topLeftTitleLabel_(CellOutlets::styledLabel(FontStyle::CellTitle)),
      topLeftValueLabel_(amountLabel()),
      topRightTitleLabel_(CellOutlets::styledLabel(FontStyle::CellTitle)),
      bottomView_(titledAmount(bottomTitleLabel_, bottomValueLabel_)),
      subTextLabel_(CellOutlets::styledLabel(FontStyle::Body1)),
      verticalDividerView_(std::make_shared<platform::View>()),
      caretButton_(std::make_shared<platform::Button>()) {
    setAxis(Axis::vertical);
    setSpacing(12);
    setLayoutMargins({16, 16, 16, 16});
    horizontalDividerView_->setFixedHeight(kDividerThickness);
    verticalDividerView_->setFixedWidth(kDividerThickness);
    caretButton_->setImage(platform::Image::named(kCaretImage));
    // The caret reads as the card's way to its details.
    caretButton_->setAccessibilityLabel(NSLocalizedAccessibilityString("Details"));
    caretButton_->setFixedWidth(kCaretSide);
    caretButton_->setFixedHeight(kCaretSide);

    // The caret sits next to the pair of columns, not inside it, and is centred against their full
    // height.
    auto top = std::make_shared<platform::StackView>();
    top->setAxis(Axis::horizontal);
    top->setSpacing(16);
    top->setAlignment(Alignment::center);
    auto columns = std::make_shared<platform::StackView>();
    columns->setAxis(Axis::horizontal);
    columns->setSpacing(16);
    columns->addArrangedSubview(titledAmount(topLeftTitleLabel_, topLeftValueLabel_));
    columns->addArrangedSubview(verticalDividerView_);
    columns->addArrangedSubview(titledAmount(topRightTitleLabel_, topRightValueLabel_));
    top->addArrangedSubview(columns);
    top->addArrangedSubview(caretButton_);

    addArrangedSubview(top);
    addArrangedSubview(horizontalDividerView_);
    // The third amount and its divider are children of the card itself, so hideBottomView can hide
    // them and leave the text line below in place.
    addArrangedSubview(bottomView_);
    addArrangedSubview(subTextLabel_);
}

void CartSummaryView::registerNib() {
    // The closure makes a new card whenever it is run, so no two loads share labels or a tap
    // action.
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<CartSummaryView>()};
    });
}

void CartSummaryView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    setupUI();
}

void CartSummaryView::setupUI() {
    // The constructor makes both dividers, so testing one stands for both.
    if (!horizontalDividerView_) return;
    horizontalDividerView_->setBackgroundColor(veltroui::Colors::dividerGray());
    verticalDividerView_->setBackgroundColor(veltroui::Colors::dividerGray());
}

// The divider goes too, as it would have nothing to separate. Nothing in this class shows the two
// again, which fits a card that is filled once, as the view manager does.
void CartSummaryView::hideBottomView() {
    bottomView_->setHidden(true);
    horizontalDividerView_->setHidden(true);
}

void CartSummaryView::showTotals(const rizirara::CartDetailsEntity& cart, const Titles& titles) {
    const auto& price = cart.cartPrice;
    // An unset charge counts as 0 and so selects the layout with two amounts.
    const double monthsTwoToSix = price.subsequentMonthsInvoiceTotalChargeForPPOIB.value_or(0);
    const std::string monthly = currency(price.subsequentMonthsInvoiceTotalCharge);
    const std::string today = currency(price.todaysTotalCharge);
    const std::string firstMonth = currency(price.firstMonthInvoiceTotalCharge);
    // With 80 for months two to six, 60 afterwards and 100 today, the card shows 80 and 60 on top
    // and 100 below. Without the first charge, 60 and 100 stand on top and the lower part is
    // hidden.
    if (monthsTwoToSix > 0) {
        setTitle(*topLeftTitleLabel_, titles.monthsTwoToSix);
        setAmount(*topLeftValueLabel_, currency(monthsTwoToSix));
        setTitle(*topRightTitleLabel_, titles.monthsSevenToEighteen);
        setAmount(*topRightValueLabel_, monthly);
        setTitle(*bottomTitleLabel_, titles.dueToday);
        setAmount(*bottomValueLabel_, today);
    } else {
        setTitle(*topLeftTitleLabel_, titles.dueMonthly);
        setAmount(*topLeftValueLabel_, monthly);
        setTitle(*topRightTitleLabel_, titles.dueToday);
        setAmount(*topRightValueLabel_, today);
    }
    // The shop writes a label's colon followed by a space on every screen, in
    // either language ("First month: $70.00", "Primer mes: $70.00"); the
    // journeys' wording sweep fails a colon run into what follows it. An
    // amount without a caption stands alone rather than after a bare colon.
    subTextLabel_->setAttributedText(StyledText::getAttributedText(
        titles.firstMonth.empty() ? firstMonth : titles.firstMonth + ": " + firstMonth, FontStyle::Body1));
    if (monthsTwoToSix <= 0) hideBottomView();
}

void CartSummaryView::setTapAction(std::function<void()> action) {
    tapAction_ = std::move(action);
    // A later call only replaces the stored action. A second recognizer or button action would run
    // it twice for one tap.
    if (tap_) return;
    // The card owns the recognizer and the caret, and they own the closure, so a strong pointer
    // here would keep the card alive forever. It also means the card must already be held by a
    // shared_ptr when this is called.
    std::weak_ptr<platform::View> weak = weak_from_this();
    auto run = [weak] {
        auto card = std::dynamic_pointer_cast<CartSummaryView>(weak.lock());
        if (!card || !card->tapAction_) return;
        // The action runs from a copy, so a handler that calls setTapAction does not destroy the
        // function being executed.
        auto action = card->tapAction_;
        action();
    };
    tap_ = std::make_shared<platform::TapGestureRecognizer>([run](platform::GestureRecognizer&) { run(); });
    addGestureRecognizer(tap_);
    // The caret is a button of its own, which takes its click: it leads to the same place.
    caretButton_->addAction(platform::ControlEvent::touchUpInside, run);
}

} // namespace veltro
