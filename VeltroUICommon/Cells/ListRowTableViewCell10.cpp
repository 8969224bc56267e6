/*
 * Lays out a row as icon, texts and right-aligned value. The constructor turns the base's stack
 * horizontal and nests a vertical one for title and subtitle. configure fills the parts and picks
 * the accessory; decorateCell adds colours and may change that accessory through the base's
 * styles.
 */
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/ImageNames.hpp"

namespace veltroui {

ListRowTableViewCell10::ListRowTableViewCell10() {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    icon_ = std::make_shared<platform::ImageView>();
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(platform::StackView::Axis::vertical);
    title_ = makeLabel(ornamentable::FontStyle::CellTitle);
    subTitle_ = makeLabel(ornamentable::FontStyle::Body1);
    value_ = std::make_shared<platform::Label>();
    value_->setTextAlignment(platform::TextAlignment::right);
    texts->addArrangedSubview(title_);
    texts->addArrangedSubview(subTitle_);
    stack_->addArrangedSubview(icon_);
    stack_->addArrangedSubview(texts);
    stack_->addArrangedSubview(value_);
}

void ListRowTableViewCell10::configure(const std::shared_ptr<ListRowItem>& item) {
    // A styled title keeps its runs and paragraphs (a bullet list, an HTML text).
    setLabelText(*title_, item ? item->attributedTitle : std::nullopt, item ? item->title : std::nullopt);
    subTitle_->setText(item ? item->displaySubTitle() : "");
    // Hidden when empty, so a row without a subtitle leaves no blank label in the stack; the value
    // below follows the same rule.
    subTitle_->setHidden(subTitle_->text().empty());
    value_->setText(item && item->extra ? *item->extra : "");
    value_->setHidden(value_->text().empty());
    ImageNames::show(*icon_, item ? item->imageName : std::nullopt);
    // Both cases are set, so a row without an action clears an earlier arrow. A decorateCell that
    // runs later has the last word: with an action and style4 the arrow becomes a checkmark, with
    // style6 it goes.
    setAccessoryType(item && item->action != rizirara::Action::NONE ? AccessoryType::disclosureIndicator
                                                                      : AccessoryType::none);
    ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell10::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    ListRowTableViewCell::decorateCell(item);
    const auto style = item ? item->style : std::nullopt;
    title_->setTextColor(textColorFor(style));
    subTitle_->setTextColor(Colors::greyColor());
    value_->setTextColor(textColorFor(style));
}

} // namespace veltroui
