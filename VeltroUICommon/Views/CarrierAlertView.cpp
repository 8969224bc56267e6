/*
 * Builds an alert banner in one pass from a Content value: an icon beside a column of title and
 * subtitle. Parts without content are hidden but still created, so the accessors return a view on
 * each banner made here. The row heights are computed from a line count alone and do not measure a
 * built banner.
 */
#include "VeltroUICommon/Views/CarrierAlertView.hpp"

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <algorithm>

namespace veltroui {

std::shared_ptr<CarrierAlertView> CarrierAlertView::make(Content content) {
    auto banner = std::make_shared<CarrierAlertView>();
    banner->setAxis(Axis::horizontal);
    banner->setSpacing(12);
    banner->setAlignment(Alignment::center);
    banner->iconView_ = std::make_shared<platform::ImageView>(platform::Rect{0, 0, 24, 24});
    if (content.icon && !content.icon->empty()) banner->iconView_->setImageNamed(*content.icon);
    // Asks the view for its image instead of testing the name, so the icon is hidden whenever no
    // image came of it.
    banner->iconView_->setHidden(!banner->iconView_->image());
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(Axis::vertical);
    column->setSpacing(2);
    banner->titleLabel_ = std::make_shared<platform::Label>();
    banner->titleLabel_->setNumberOfLines(0);
    banner->titleLabel_->setFont(FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    banner->subTitleLabel_ = std::make_shared<platform::Label>();
    banner->subTitleLabel_->setNumberOfLines(0);
    banner->subTitleLabel_->setFont(FontStyles::GetFont(ornamentable::FontStyle::Body1));
    auto fill = [](platform::Label& label, const std::optional<platform::AttributedString>& styled,
                   const std::optional<std::string>& plain) {
        if (styled) {
            label.setAttributedText(*styled);
        } else {
            label.setText(plain.value_or(""));
        }
        // A styled text counts as present even if it is empty, while an empty plain text hides the
        // label and so leaves no blank line in the column.
        label.setHidden(!styled && (!plain || plain->empty()));
    };
    fill(*banner->titleLabel_, content.attributedMessage, content.message);
    fill(*banner->subTitleLabel_, content.attributedSubTitle, content.subTitle);
    column->addArrangedSubview(banner->titleLabel_);
    column->addArrangedSubview(banner->subTitleLabel_);
    banner->addArrangedSubview(banner->iconView_);
    banner->addArrangedSubview(column);
    if (content.color) banner->setBackgroundColor(Colors::hexString(*content.color, 1.0));
    // The recogniser is added only for a real action, which is why its handler can call the action
    // without a check.
    if (content.buttonAction) {
        banner->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
            [action = std::move(content.buttonAction)](platform::GestureRecognizer&) { action(); }));
    }
    return banner;
}

// A fixed 32 plus 20 for each line, with at least one line counted: 0 and 1 both give 52, and 3
// gives 92.
double CarrierAlertView::rowHeight(int lines) { return 32.0 + 20.0 * std::max(1, lines); }

double CarrierAlertView::viewHt() { return rowHeight(3); }

} // namespace veltroui
