/*
 * Builds the common stack of the checkout's information rows and switches it between details and
 * notice. The base constructor lays down heading, notice and two subtitles; subclass constructors
 * then append lines and name the labels that count as details. A subclass's configuration writes
 * its own texts first and ends in finishConfiguration, which picks the presentation. All switching
 * goes through present(), so the dot, notice, details and bottom space change together.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/CheckoutInformationCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {
// Twice kDotCornerRadius: a 10 by 10 view with radius 5 is drawn as a full circle.
constexpr double kDotSize = 10;
}

CheckoutInformationCell::CheckoutInformationCell(double completeBottom)
    : titleLabel_(makeLabel(ornamentable::FontStyle::H3)), subTitle1_(makeLabel(ornamentable::FontStyle::Body1)),
      subTitle2_(makeLabel(ornamentable::FontStyle::Body1)), incompleteLabel_(makeLabel(ornamentable::FontStyle::Body1)),
      dotImage_(std::make_shared<platform::ImageView>()), accessoryImageIcon_(std::make_shared<platform::ImageView>()),
      completeBottom_(completeBottom), incompleteBottom_(completeBottom) {
    dotImage_->setBackgroundColor(veltroui::Colors::appRedColor());
    dotImage_->setFixedWidth(kDotSize);
    dotImage_->setFixedHeight(kDotSize);
    accessoryImageIcon_->setImageNamed("CTA-Arrow");
    // Nothing in this class shows the arrow again; a caller that wants it reaches it through
    // accessoryImageIcon().
    accessoryImageIcon_->setHidden(true);
    // As loaded, before either presentation, the row shows no marker of missing
    // information: a contact section that is complete but has no contact record
    // is shown without a presentation, and must read as its heading alone, not
    // as a red dot beside an empty notice.
    dotImage_->setHidden(true);
    incompleteLabel_->setHidden(true);

    auto heading = std::make_shared<platform::StackView>();
    heading->setAxis(platform::StackView::Axis::horizontal);
    heading->setAlignment(platform::StackView::Alignment::center);
    heading->addArrangedSubview(titleLabel_);
    heading->addArrangedSubview(accessoryImageIcon_);
    auto notice = std::make_shared<platform::StackView>();
    notice->setAxis(platform::StackView::Axis::horizontal);
    notice->setAlignment(platform::StackView::Alignment::center);
    notice->setSpacing(8);
    notice->addArrangedSubview(dotImage_);
    notice->addArrangedSubview(incompleteLabel_);

    stack_->setLayoutMargins({12, 16, 12, 16});
    stack_->addArrangedSubview(heading);
    stack_->addArrangedSubview(notice);
    stack_->addArrangedSubview(subTitle1_);
    stack_->addArrangedSubview(subTitle2_);
}

// Lines land under the second subtitle, in call order, because the base constructor has already
// filled the stack. Adding a line does not make it a detail: unless it is also given to
// setDetailLabels, present() leaves its visibility alone.
void CheckoutInformationCell::addLines(const std::vector<std::shared_ptr<platform::View>>& lines) {
    for (const auto& line : lines) stack_->addArrangedSubview(line);
}

// The item must not be null, since it is dereferenced unchecked; the subclasses call this only
// after their cast of it has succeeded. The style is set before the kit's configure so that the
// kit receives the item with it.
void CheckoutInformationCell::finishConfiguration(const std::shared_ptr<veltroui::ListRowItem>& item,
                                                  const std::string& incompleteText, bool isComplete) {
    titleLabel_->setText(item->title.value_or(""));
    incompleteLabel_->setText(incompleteText);
    dotImage_->setCornerRadius(kDotCornerRadius);
    present(isComplete);
    item->style = veltroui::ListRowStyle::style3;
    ListRowTableViewCell::configure(item);
}

void CheckoutInformationCell::complete() { present(true); }

void CheckoutInformationCell::inComplete() { present(false); }

void CheckoutInformationCell::present(bool complete) {
    dotImage_->setHidden(complete);
    incompleteLabel_->setHidden(complete);
    for (const auto& label : detailLabels_) label->setHidden(!complete);
    // With a complete space of 55, inComplete() gives 15 and complete() brings back 55;
    // completeBottom_ itself never changes, so switching can be repeated.
    incompleteBottom_ = complete ? completeBottom_ : kIncompleteBottom;
    secondBottomActive_ = false;
}

} // namespace veltro
