/*
 * Builds and fills a row that stacks a title, a progress bar and two captions. The constructor
 * sets up what stays the same for the cell's whole life; configure then writes one item's texts
 * and share, has decorateCell apply the looks tied to the item's style, and passes the item to the
 * base cell. The spoken label comes last because it is read back from the three labels, not from
 * the item.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageProgressGraphTableViewCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowProgressGraphItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltro {

namespace {
constexpr double kUsageBarCornerRadius = 3;
}

UsageProgressGraphTableViewCell::UsageProgressGraphTableViewCell()
    : topLabel_(std::make_shared<platform::Label>()),
      leftLabel_(std::make_shared<platform::Label>()),
      rightLabel_(std::make_shared<platform::Label>()),
      progressView_(std::make_shared<platform::ProgressView>()) {
    stack_->setSpacing(8);
    stack_->setLayoutMargins(veltroui::VeltroUIConstants::CELL_EDGE_INSETS);
    topLabel_->setFont(veltroui::Fonts::lightLarge());
    // The days left wrap on a narrow window ("17 días restantes en el periodo de facturación").
    topLabel_->setNumberOfLines(0);
    leftLabel_->setFont(veltroui::Fonts::lightRegular());
    rightLabel_->setFont(veltroui::Fonts::lightRegular());
    rightLabel_->setTextAlignment(platform::TextAlignment::right);
    progressView_->setProgressTintColor(veltroui::Colors::appBlueColor());
    progressView_->setTrackTintColor(veltroui::Colors::gray5());
    // Two equal halves under the bar: the left caption starts at the bar's left end and the right
    // one, aligned right, finishes at its right end.
    auto captions = std::make_shared<platform::StackView>();
    captions->setAxis(platform::StackView::Axis::horizontal);
    captions->setDistribution(platform::StackView::Distribution::fillEqually);
    captions->addArrangedSubview(leftLabel_);
    captions->addArrangedSubview(rightLabel_);
    stack_->addArrangedSubview(topLabel_);
    stack_->addArrangedSubview(progressView_);
    stack_->addArrangedSubview(captions);
    // The row is a white card.
    contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    contentView()->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
    contentView()->setShadow(true);
    disableSelection();
}

void UsageProgressGraphTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // A null item or one of another type fails this cast: the texts and the bar stay as they were
    // and the base cell is not configured.
    if (auto progress = std::dynamic_pointer_cast<ListRowProgressGraphItem>(item)) {
        // A missing text is written as an empty one, so a reused cell does not keep the former
        // row's caption.
        topLabel_->setText(progress->mainTitle.value_or(""));
        leftLabel_->setText(progress->leftTitle.value_or(""));
        rightLabel_->setText(progress->rightTitle.value_or(""));
        // A row without a share shows an empty bar: the cell is reused for
        // another line's row, and leaving the bar alone would show that
        // line's share of the cycle.
        progressView_->setProgress(static_cast<float>(progress->graphValue.value_or(0.0)));
        decorateCell(item);
        veltroui::ListRowTableViewCell::configure(item);
    }
    setCustomAccessibility();
}

void UsageProgressGraphTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || item->style != veltroui::ListRowStyle::style0) return;
    setBackgroundColor(platform::Color::clear());
    for (const auto& label : {topLabel_, leftLabel_, rightLabel_}) label->setTextColor(veltroui::Colors::appBlackColor());
    progressView_->setClipsToBounds(true);
    progressView_->setCornerRadius(kUsageBarCornerRadius);
    // Clipping the bar rounds just its outer corners; its direct subviews are rounded too, so one
    // that ends partway along the bar has a round end there as well.
    for (const auto& part : progressView_->subviews()) {
        part->setCornerRadius(kUsageBarCornerRadius);
        part->setClipsToBounds(true);
    }
}

void UsageProgressGraphTableViewCell::setCustomAccessibility() {
    const std::string format = NSLocalizedAccessibilityString("Accessibility.UsageProgressBar.Lbl", "progress bar");
    // The row is one element for the screen reader, so it is heard once as a whole and not label
    // by label.
    setIsAccessibilityElement(true);
    setAccessibilityLabel(StringFormatting::format(format, {topLabel_->text(), leftLabel_->text(), rightLabel_->text()}));
}

} // namespace veltro
