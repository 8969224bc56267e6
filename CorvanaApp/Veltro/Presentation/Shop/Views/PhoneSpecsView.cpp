/*
 * Builds the content of a device card in code and registers it under a nib name, so that the name
 * leads to the factory here. The constructor makes the labels and pictures, then nests them in
 * stacks from the inside out, ending with the picture row above the promotion line. The members
 * point to the same objects that stand in the stacks, so what a caller sets through an accessor
 * lands in the card. The promotion constant works differently: a new value reaches the margin only
 * when applyPromotionSpacing runs.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"

#include <algorithm>

namespace veltro {

namespace {

// Starts every label in the same black; the constructor recolours the former prices and the
// promotion afterwards.
std::shared_ptr<platform::Label> phoneSpecsLabel(ornamentable::FontStyle style,
                                                 platform::FontWeight weight = platform::FontWeight::regular) {
    auto label = std::make_shared<platform::Label>();
    label->setFont(veltroui::FontStyles::GetFont(style, false, weight));
    label->setTextColor(veltroui::Colors::appBlackColor());
    label->setNumberOfLines(0);
    return label;
}

// Leaves the alignment as the stack view has it, so a caller that wants its items centred sets
// that itself.
std::shared_ptr<platform::StackView> phoneSpecsStack(platform::StackView::Axis axis, double spacing) {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(axis);
    stack->setSpacing(spacing);
    return stack;
}

// A caption over its price and the former price beside it.
std::shared_ptr<platform::StackView> phoneSpecsPrice(const std::shared_ptr<platform::Label>& caption,
                                                     const std::shared_ptr<platform::Label>& price,
                                                     const std::shared_ptr<platform::Label>& former) {
    // The two amounts share an inner row of their own, so hiding the former price leaves the
    // caption above and the current price in place.
    auto amounts = phoneSpecsStack(platform::StackView::Axis::horizontal, 6);
    amounts->setAlignment(platform::StackView::Alignment::center);
    amounts->addArrangedSubview(price);
    amounts->addArrangedSubview(former);
    auto column = phoneSpecsStack(platform::StackView::Axis::vertical, 2);
    column->addArrangedSubview(caption);
    column->addArrangedSubview(amounts);
    return column;
}

} // namespace

PhoneSpecsView::PhoneSpecsView()
    : phoneImage_(std::make_shared<platform::ImageView>()),
      phoneTitle_(phoneSpecsLabel(ornamentable::FontStyle::H3)),
      ratingView_(std::make_shared<veltroui::FloatRatingView>()),
      dueMonthlyText_(phoneSpecsLabel(ornamentable::FontStyle::Legal)),
      dueMonthlyPrice_(phoneSpecsLabel(ornamentable::FontStyle::Body1, platform::FontWeight::semibold)),
      dueMonthlyStrickthroughPrice_(phoneSpecsLabel(ornamentable::FontStyle::Legal)),
      dueTodayText_(phoneSpecsLabel(ornamentable::FontStyle::Legal)),
      dueTodayPrice_(phoneSpecsLabel(ornamentable::FontStyle::Body1, platform::FontWeight::semibold)),
      dueTodayStrickthroughPrice_(phoneSpecsLabel(ornamentable::FontStyle::Legal)),
      promotionStackView_(phoneSpecsStack(platform::StackView::Axis::horizontal, 4)),
      promotionText_(phoneSpecsLabel(ornamentable::FontStyle::Legal)) {
    setAxis(Axis::vertical);
    setSpacing(8);
    setLayoutMargins({12, 12, 12, 12});
    setBackgroundColor(veltroui::Colors::appWhiteColor());

    ratingView_->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.DeviceWall.Rating"));
    // The fixed 72 by 96 gives the picture the same room in each card, whatever the proportions of
    // the image loaded later.
    phoneImage_->setFixedWidth(72);
    phoneImage_->setFixedHeight(96);
    for (const auto& former : {dueMonthlyStrickthroughPrice_, dueTodayStrickthroughPrice_}) {
        former->setTextColor(veltroui::Colors::greyColor());
    }
    promotionText_->setTextColor(veltroui::Colors::appBlueColor());

    auto details = phoneSpecsStack(Axis::vertical, 6);
    details->addArrangedSubview(phoneTitle_);
    details->addArrangedSubview(ratingView_);
    auto prices = phoneSpecsStack(Axis::horizontal, 16);
    prices->addArrangedSubview(phoneSpecsPrice(dueMonthlyText_, dueMonthlyPrice_, dueMonthlyStrickthroughPrice_));
    prices->addArrangedSubview(phoneSpecsPrice(dueTodayText_, dueTodayPrice_, dueTodayStrickthroughPrice_));
    details->addArrangedSubview(prices);

    auto top = phoneSpecsStack(Axis::horizontal, 12);
    top->setAlignment(Alignment::center);
    top->addArrangedSubview(phoneImage_);
    top->addArrangedSubview(details);
    addArrangedSubview(top);

    // The text sits in a stack of its own so that a caller can hide the whole promotion area by
    // one view.
    promotionStackView_->addArrangedSubview(promotionText_);
    addArrangedSubview(promotionStackView_);
    // Runs last because it overwrites the bottom margin set above: with the starting constant of
    // 10, the card ends up with 12 points on three sides and 10 at the bottom.
    applyPromotionSpacing();
}

void PhoneSpecsView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<PhoneSpecsView>()};
    });
}

// Reads the current margins and replaces only the bottom one, so the other sides keep their 12
// points. Negative constants are cut to zero: 10 gives a bottom margin of 10, while -10 gives 0.
void PhoneSpecsView::applyPromotionSpacing() {
    auto margins = layoutHints().margins;
    margins.bottom = std::max(0.0, promoBottomConstraint_.constant);
    setLayoutMargins(margins);
}

} // namespace veltro
