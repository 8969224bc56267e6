/*
 * Finds the parts of a call-to-action view by accessibility identifier and keeps weak references
 * to them.
 */
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionOwner.hpp"

#include "CorvanaApp/Carrier/Presentation/CallToAction/ActionHolderView.hpp"
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionViewBuilder.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace veltro {

// A root of another type, or a null one, returns false and leaves the outlets as they were. A
// missing part only leaves its own outlet empty and the result is still true, so callers check
// each part.
bool CallToActionOwner::connect(const std::shared_ptr<platform::View>& root) {
    auto holder = std::dynamic_pointer_cast<ActionHolderView>(root);
    if (!holder) return false;
    ctaView_ = holder;
    titleLabel_ = std::dynamic_pointer_cast<platform::Label>(
        holder->viewWithAccessibilityIdentifier(CallToActionViewBuilder::kTitleId));
    messageLabel_ = std::dynamic_pointer_cast<platform::Label>(
        holder->viewWithAccessibilityIdentifier(CallToActionViewBuilder::kMessageId));
    iconView_ = std::dynamic_pointer_cast<platform::ImageView>(
        holder->viewWithAccessibilityIdentifier(CallToActionViewBuilder::kIconId));
    return true;
}

} // namespace veltro
