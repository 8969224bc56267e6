/*
 * Lays out an icon and a message side by side and fills them from any list row item. The
 * constructor sets the layout, configure sets the content, and decorateCell sets fonts and colours
 * again on each binding. A null item leaves the cell as it was.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageIconMessageTableViewCell.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

namespace {
constexpr double kUsageIconMessageIconSide = 16;
}

UsageIconMessageTableViewCell::UsageIconMessageTableViewCell()
    : iconImage_(std::make_shared<platform::ImageView>()), messageText_(std::make_shared<platform::Label>()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(8);
    // Fixed sides keep the icon's size independent of the picture's own size.
    iconImage_->setFixedWidth(kUsageIconMessageIconSide);
    iconImage_->setFixedHeight(kUsageIconMessageIconSide);
    messageText_->setNumberOfLines(0);
    stack_->addArrangedSubview(iconImage_);
    stack_->addArrangedSubview(messageText_);
}

void UsageIconMessageTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    // A missing title clears the text, so a reused cell does not show an earlier row's message.
    messageText_->setText(item->title.value_or(""));
    iconImage_->setTintColor(platform::Color::black());
    // An application image by that name, or none when there is no such image.
    if (item->imageName) iconImage_->setImage(platform::Image::namedIfPresent(*item->imageName));
    decorateCell(item);
    veltroui::ListRowTableViewCell::configure(item);
}

// The item is not read, so every row gets the same look and a null item is accepted.
void UsageIconMessageTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>&) {
    messageText_->setFont(veltroui::Fonts::regularMedium());
    messageText_->setTextColor(platform::Color::white());
    setBackgroundColor(platform::Color::black());
}

} // namespace veltro
