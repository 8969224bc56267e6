/*
 * Assembles the message row in one factory: icon column, message, action and close button, in that
 * order. The members are filled only by make(); an object constructed directly has null parts.
 * Both buttons start hidden, so a caller that wants one has to show it as well as set it up.
 */
#include "VeltroUICommon/Views/MessageView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltroui {

namespace {
constexpr double kIconWidth = 24;
} // namespace

std::shared_ptr<MessageView> MessageView::make() {
    auto view = std::make_shared<MessageView>();
    view->setAxis(Axis::horizontal);
    view->setSpacing(8);
    view->iconHolder_ = std::make_shared<platform::View>();
    // The icon's column is as wide as the icon: the message, not the icon,
    // takes the rest of the row.
    platform::LayoutHints column;
    column.width = kIconWidth;
    view->iconHolder_->setLayoutHints(column);
    view->icon_ = std::make_shared<platform::ImageView>();
    view->iconHolder_->addSubview(view->icon_);
    view->message_ = std::make_shared<platform::Label>();
    // Zero lifts the line limit, so a long message wraps.
    view->message_->setNumberOfLines(0);
    view->action_ = std::make_shared<platform::Button>();
    view->action_->setHidden(true);
    view->close_ = std::make_shared<platform::Button>();
    view->close_->setTitle("\u2715");
    // The title is only a cross sign, so the label supplies a word for a screen reader.
    view->close_->setAccessibilityLabel(veltro::getLocalizedString("Close"));
    view->close_->setHidden(true);
    view->addArrangedSubview(view->iconHolder_);
    view->addArrangedSubview(view->message_);
    view->addArrangedSubview(view->action_);
    view->addArrangedSubview(view->close_);
    view->setBackgroundColor(Colors::appYellowColor2());
    return view;
}

} // namespace veltroui
