/*
 * Builds a section header as a vertical stack of title, subtitle and divider line. All three views
 * are always created and arranged, so after make() the accessors never return null, even without a
 * subtitle. An object constructed directly has null parts.
 */
#include "VeltroUICommon/Views/SectionHeaderView.hpp"

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltroui {

std::shared_ptr<SectionHeaderView> SectionHeaderView::make(const std::string& title,
                                                           const std::optional<std::string>& subtitle) {
    auto view = std::make_shared<SectionHeaderView>();
    view->setAxis(Axis::vertical);
    view->setLayoutMargins({16, 16, 8, 16});
    view->title_ = std::make_shared<platform::Label>();
    view->title_->setFont(FontStyles::GetFont(ornamentable::FontStyle::H3));
    // A title longer than the row wraps rather than widening what holds it.
    view->title_->setNumberOfLines(0);
    view->title_->setText(title);
    view->title_->setAccessibilityTraits(platform::AccessibilityTraits::header);
    view->addArrangedSubview(view->title_);
    view->subtitle_ = std::make_shared<platform::Label>();
    view->subtitle_->setNumberOfLines(0);
    view->subtitle_->setText(subtitle.value_or(""));
    // Only a missing subtitle hides the label: an empty string still counts as given and leaves it
    // shown. Code that sets the text later on a header made without a subtitle must also unhide
    // the label.
    view->subtitle_->setHidden(!subtitle);
    view->addArrangedSubview(view->subtitle_);
    view->bottomDivider_ = std::make_shared<platform::View>();
    view->bottomDivider_->setFixedHeight(1.0);
    view->bottomDivider_->setBackgroundColor(Colors::dividerGray());
    view->addArrangedSubview(view->bottomDivider_);
    return view;
}

} // namespace veltroui
