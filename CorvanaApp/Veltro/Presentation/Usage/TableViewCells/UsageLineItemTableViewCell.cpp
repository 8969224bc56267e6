#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageLineItemViewModel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

namespace {
// Room for the dot drawn at (10, 5) with radius 3 and a point after it: a
// view only as large as the dot would let it run over the line's name.
constexpr double kUsageLineDotWidth = 14;
constexpr double kUsageLineDotHeight = 10;
// The platform's system yellow (255, 204, 0), which Color does not name.
constexpr platform::Color kUsageLineWarningDot{1.0, 0.8, 0.0, 1.0};
} // namespace

UsageLineItemTableViewCell::UsageLineItemTableViewCell()
    : row_(std::make_shared<platform::StackView>()),
      titleLabel_(std::make_shared<platform::Label>()),
      // A stack with no arranged views, so that the dot drawn into it sits at
      // its own frame: a plain view lays each of its subviews out over the
      // whole of it, which drew the dot as a band as large as this view.
      dotImage_(std::make_shared<platform::StackView>()),
      valueLabel_(std::make_shared<platform::Label>()) {
    row_->setAxis(platform::StackView::Axis::horizontal);
    row_->setSpacing(4);
    dotImage_->setFixedWidth(kUsageLineDotWidth);
    dotImage_->setFixedHeight(kUsageLineDotHeight);
    dotImage_->setHidden(true);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(veltroui::Fonts::regularRegular());
    valueLabel_->setFont(veltroui::Fonts::regularRegular());
    valueLabel_->setTextAlignment(platform::TextAlignment::right);
    row_->addArrangedSubview(dotImage_);
    row_->addArrangedSubview(titleLabel_);
    row_->addArrangedSubview(valueLabel_);
    stack_->addArrangedSubview(row_);
    updateConstraints();
}

void UsageLineItemTableViewCell::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    originalTitleTopConstraint_ = titleTop_;
    originalTitleBottomConstraint_ = titleBottom_;
    originalTitleLeadingConstraint_ = titleLeading_;
}

void UsageLineItemTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto line = std::dynamic_pointer_cast<UsageLineItemViewModel>(item);
    if (!line) return;
    valueLabel_->setText(line->subTitle.value_or(""));
    titleLabel_->setText(line->title.value_or(""));
    // A cell configured again draws its dot afresh: the one drawn before goes.
    // Every dot is drawn at the same place and size, so one left there would
    // only lie hidden under the new one, and the cards' tables configure their
    // cells again each time the tab shows: kept, the dots would pile up in the
    // view by the dozen.
    const auto drawn = dotImage_->subviews();
    for (const auto& dot : drawn) dot->removeFromSuperview();
    if (line->isAWarning.value_or(false)) {
        UIUtil::drawCircleWithColor(kUsageLineWarningDot, *dotImage_, 10, 5, 3);
        dotImage_->setHidden(false);
    } else if (line->isCritical.value_or(false)) {
        UIUtil::drawCircleWithColor(platform::Color::systemRed(), *dotImage_, 10, 5, 3);
        dotImage_->setHidden(false);
        setBold();
    } else {
        dotImage_->setHidden(true);
    }
    if (line->isDisplayedBold.value_or(false)) setBold();
    decorateCell(item);
    veltroui::ListRowTableViewCell::configure(item);
}

void UsageLineItemTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    titleTop_ = originalTitleTopConstraint_;
    titleBottom_ = originalTitleBottomConstraint_;
    titleLeading_ = originalTitleLeadingConstraint_;
    auto line = std::dynamic_pointer_cast<UsageLineItemViewModel>(item);
    if (!line) return;
    if (line->usageStyle) {
        switch (*line->usageStyle) {
        case UsageCellStyle::BOLD:
            setBold();
            break;
        case UsageCellStyle::LIGHT:
            titleLabel_->setFont(veltroui::Fonts::lightRegular());
            valueLabel_->setFont(veltroui::Fonts::lightRegular());
            break;
        case UsageCellStyle::LARGE_TOP_SPACE:
            titleTop_ = 15;
            break;
        case UsageCellStyle::BLACK:
            setBackgroundColor(platform::Color::white());
            titleLabel_->setTextColor(platform::Color::black());
            valueLabel_->setTextColor(platform::Color::black());
            titleTop_ = 0;
            titleBottom_ = 0;
            titleLeading_ = 52;
            break;
        case UsageCellStyle::DEFAULT:
            break;
        }
    }
    updateConstraints();
}

void UsageLineItemTableViewCell::setBold() {
    titleLabel_->setFont(veltroui::Fonts::semiboldRegular());
    valueLabel_->setFont(veltroui::Fonts::semiboldRegular());
}

void UsageLineItemTableViewCell::updateConstraints() {
    row_->setLayoutMargins({titleTop_, titleLeading_, titleBottom_, 16});
    setNeedsLayout();
}

} // namespace veltro
