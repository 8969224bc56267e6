/*
 * Fills a section header's title and subtitle from a row item. The constructor builds both labels
 * once, configure refills them for each row, and removeSubtitle can then take the subtitle away
 * until the next configure decides again.
 */
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltroui {

ListRowHeader01TableViewCell::ListRowHeader01TableViewCell() {
    title_ = makeLabel(ornamentable::FontStyle::H3);
    title_->setAccessibilityTraits(platform::AccessibilityTraits::header);
    subtitle_ = std::make_shared<platform::Label>();
    subtitle_->setNumberOfLines(0);
    subtitle_->setTextColor(Colors::greyColor());
    stack_->addArrangedSubview(title_);
    stack_->addArrangedSubview(subtitle_);
    disableSelection();
}

void ListRowHeader01TableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    if (item && item->attributedTitle) {
        title_->setAttributedText(item->attributedTitle);
    } else {
        title_->setText(item ? item->title.value_or("") : "");
    }
    // The label gets the styled or plain subtitle, while displaySubTitle decides whether it shows.
    // A null item leaves both labels empty and the subtitle hidden.
    const std::string sub = item ? item->displaySubTitle() : "";
    setLabelText(*subtitle_, item ? item->attributedSubTitle : std::nullopt, item ? item->subTitle : std::nullopt);
    subtitle_->setHidden(sub.empty());
    ListRowTableViewCell::configure(item);
}

void ListRowHeader01TableViewCell::removeSubtitle() {
    subtitle_->setText("");
    subtitle_->setHidden(true);
}

} // namespace veltroui
