/*
 * Shows a title over a subtitle, each styled or plain. configure passes both through fill, which
 * sets text and visibility together, and decorateCell colours the title by style and the subtitle
 * grey.
 */
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltroui {

namespace {
void fill(platform::Label& label, const std::optional<platform::AttributedString>& styled,
          const std::optional<std::string>& plain) {
    if (styled) {
        label.setAttributedText(styled);
    } else {
        label.setText(plain.value_or(""));
    }
    // Presence counts, not length: a plain text of "" keeps its label shown, while no text at all
    // hides it. Setting this on each call also brings back a label that an earlier row hid.
    label.setHidden(!styled && !plain);
}
} // namespace

ListRowTableViewCell09::ListRowTableViewCell09() {
    title_ = makeLabel(ornamentable::FontStyle::CellTitle);
    subTitle_ = makeLabel(ornamentable::FontStyle::Body1);
    stack_->addArrangedSubview(title_);
    stack_->addArrangedSubview(subTitle_);
}

void ListRowTableViewCell09::configure(const std::shared_ptr<ListRowItem>& item) {
    fill(*title_, item ? item->attributedTitle : std::nullopt, item ? item->title : std::nullopt);
    fill(*subTitle_, item ? item->attributedSubTitle : std::nullopt, item ? item->subTitle : std::nullopt);
    ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell09::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    ListRowTableViewCell::decorateCell(item);
    title_->setTextColor(textColorFor(item ? item->style : std::nullopt));
    subTitle_->setTextColor(Colors::greyColor());
}

} // namespace veltroui
