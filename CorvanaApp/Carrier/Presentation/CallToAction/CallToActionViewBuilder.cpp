/*
 * Builds the call-to-action view in code, registers it under a nib name, and fills it with the
 * builder's texts, icon and action. buildView registers the nib if needed, loads its root,
 * connects the parts through a CallToActionOwner, then sets the content and lays the view out. The
 * identifiers set during registration are the ones the owner searches for, so both sides must use
 * the same constants.
 */
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/CallToAction/ActionHolderView.hpp"
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionOwner.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

// Registers a function that creates the view tree; the content is left for buildView to set.
void CallToActionViewBuilder::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        constexpr double kWidth = 375;
        constexpr double kIconSide = 36;
        auto holder = std::make_shared<ActionHolderView>(platform::Rect{0, 0, kWidth, kViewHeight});
        // Read as one button: its title, then its message.
        holder->setIsAccessibilityElement(true);
        holder->setShouldGroupAccessibilityChildren(true);
        holder->setAccessibilityTraits(platform::AccessibilityTraits::button);
        // The icon on the left, the title above the message beside it.
        auto icon = std::make_shared<platform::ImageView>(platform::Rect{0, 0, kIconSide, kIconSide});
        icon->setAccessibilityIdentifier(kIconId);
        auto title = std::make_shared<platform::Label>();
        title->setAccessibilityIdentifier(kTitleId);
        auto message = std::make_shared<platform::Label>();
        message->setAccessibilityIdentifier(kMessageId);
        message->setNumberOfLines(0);
        auto texts = std::make_shared<platform::StackView>(std::vector<std::shared_ptr<platform::View>>{title, message});
        texts->setAxis(platform::StackView::Axis::vertical);
        texts->setSpacing(2);
        auto row = std::make_shared<platform::StackView>(std::vector<std::shared_ptr<platform::View>>{icon, texts});
        row->setAxis(platform::StackView::Axis::horizontal);
        row->setAlignment(platform::StackView::Alignment::center);
        row->setSpacing(12);
        row->setLayoutMargins({10, 16, 10, 16});
        holder->addSubview(row);
        // The closure is handed to the holder's own recognizer, so a strong capture could make the
        // holder keep itself alive. The action is looked up at the tap, which lets it be set after
        // this point.
        std::weak_ptr<ActionHolderView> weak = holder;
        holder->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
            if (auto tapped = weak.lock()) tapped->tapAction();
        }));
        // The holder is the only top-level view, so it is the one firstView picks.
        return std::vector<std::shared_ptr<platform::View>>{holder};
    });
}

CallToActionViewBuilder::CallToActionViewBuilder(std::string message, std::string title, std::string icon,
                                                 std::function<void()> action)
    : message_(std::move(message)), title_(std::move(title)), icon_(std::move(icon)), action_(std::move(action)) {}

// The builder's fields are copied into the view, not moved, so it can build again.
std::shared_ptr<ActionHolderView> CallToActionViewBuilder::buildView() {
    // A nib already known under this name is used as it is.
    if (!platform::Nib::exists(kNibName)) registerNib();
    // The file's root is held here while the owner, which does not own it, is filled.
    auto root = platform::Nib::firstView(kNibName);
    CallToActionOwner owner;
    // Covers a null root as well, since the cast inside connect then yields null.
    if (!owner.connect(root)) return nullptr;
    auto view = owner.ctaView();
    // Parts the nib lacks are skipped, and the view is still returned.
    if (auto label = owner.messageLabel()) label->setText(message_);
    if (auto label = owner.titleLabel()) label->setText(title_);
    // A name the application holds no image for leaves the icon empty.
    if (auto image = owner.iconView()) image->setImage(platform::Image::namedIfPresent(icon_));
    // Title "Pay" and message "Now" are read as "Pay, Now"; if either is empty the other stands
    // alone without a comma, and if both are empty the label is empty.
    view->setAccessibilityLabel(title_.empty() ? message_ : message_.empty() ? title_ : title_ + ", " + message_);
    view->setAction(action_);
    // Layout is requested and run only after the content is set, so the returned view is already
    // arranged for these texts.
    view->setNeedsLayout();
    view->layoutIfNeeded();
    return view;
}

} // namespace veltro
