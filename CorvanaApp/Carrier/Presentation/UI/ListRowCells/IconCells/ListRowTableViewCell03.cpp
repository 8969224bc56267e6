#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell03.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ListRowCellImages.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {
constexpr ornamentable::FontStyle kCell03TitleStyle = ornamentable::FontStyle::CellTitle;
constexpr double kCell03IconSize = 24.0;
} // namespace

ListRowTableViewCell03::ListRowTableViewCell03() {
    // Clear, so that a confirmation's coloured header shows behind its white title.
    setBackgroundColor(platform::Color::clear());
    // The stack's spacing and the icon's fixed size stand for the row's
    // top, bottom and leading constraints and the icon's width and height,
    // which nothing changes: layout is code.
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(12);
    icon_ = std::make_shared<platform::ImageView>();
    icon_->setFixedWidth(kCell03IconSize);
    icon_->setFixedHeight(kCell03IconSize);
    titleLabel_ = CellOutlets::styledLabel(kCell03TitleStyle);
    lockIcon_ = std::make_shared<platform::ImageView>();
    lockIcon_->setImageNamed(kLockImage);
    lockIcon_->setFixedWidth(16);
    lockIcon_->setFixedHeight(16);
    stack_->addArrangedSubview(icon_);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(lockIcon_);
}

void ListRowTableViewCell03::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) {
        titleLabel_->setText(item->title.value_or(""));
        lockIcon_->setHidden(true);
        ListRowCellImages::show(*icon_, item->imageName);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowTableViewCell03::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !item->style) return;
    using S = veltroui::ListRowStyle;
    switch (*item->style) {
        case S::style0: titleLabel_->setTextColor(veltroui::Colors::appBlackColor()); break;
        case S::style2:
            // A success banner: large white text on green. The green is the
            // cell's own, so the white title stays readable wherever the row is
            // placed, also on a page with no coloured header behind it.
            titleLabel_->setStyle(ornamentable::FontStyle::H3);
            titleLabel_->setTextColor(platform::Color::white());
            setBackgroundColor(veltroui::Colors::appGreenColor());
            break;
        case S::style3: {
            titleLabel_->setTextColor(veltroui::Colors::appBlueColor());
            setBackgroundColor(veltroui::Colors::lightGreyColor());
            auto arrow = std::make_shared<platform::ImageView>();
            arrow->setImageNamed(kArrowImage);
            arrow->setTintColor(veltroui::Colors::appBlueColor());
            setAccessoryView(arrow);
            break;
        }
        case S::style1:
        case S::style4:
        case S::style5:
        case S::style6: titleLabel_->setTextColor(platform::Color::black()); break;
    }
}

void ListRowTableViewCell03::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    titleLabel_->setStyle(kCell03TitleStyle);
    CellOutlets::clear(*titleLabel_);
    icon_->setImage(std::nullopt);
    lockIcon_->setImageNamed(kLockImage);
    lockIcon_->setHidden(false);
}

} // namespace veltro
