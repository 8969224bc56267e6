#pragma once

#include "Platform/UI/TextView.hpp"

#include <memory>
#include <type_traits>

namespace veltro {

class AccessibilityTextView;

// Receives the screen reader's activation of an AccessibilityTextView.
class UITextViewActivationDelegate {
public:
    virtual ~UITextViewActivationDelegate() = default;
    virtual void textViewDidActivate(AccessibilityTextView& textView) = 0;
};

// A text view whose activation by the screen reader goes to its owner, when
// the owner listens for it, instead of the platform's default. The owner is
// held weakly: it usually holds the text view.
class AccessibilityTextView : public platform::TextView {
public:
    using platform::TextView::TextView;

    std::shared_ptr<UITextViewActivationDelegate> activationDelegate() const { return activationDelegate_.lock(); }
    std::shared_ptr<void> parentView() const { return parentView_.lock(); }

    // Keeps the owner, then chooses the activation delegate.
    template <typename Parent>
    void setAccessibilityDelegate(const std::shared_ptr<Parent>& parent) {
        parentView_ = parent;
        if constexpr (std::is_polymorphic_v<Parent>) {
            parentDelegate_ = std::dynamic_pointer_cast<UITextViewActivationDelegate>(parent);
        } else {
            parentDelegate_.reset();
        }
        didVoiceOverStatusChange();
    }
    // The owner becomes the activation delegate when it listens; otherwise there is none.
    virtual void didVoiceOverStatusChange();
    // Tells the activation delegate, when there is one; always handled.
    // The desktop's screen reader never calls this (its bridge presses a
    // view with a tap, not through here), and no owner here listens for an
    // activation, so the upgrade-eligibility screen's text view goes on as a
    // plain text view.
    virtual bool accessibilityActivate();

private:
    std::weak_ptr<UITextViewActivationDelegate> activationDelegate_;
    std::weak_ptr<void> parentView_;
    std::weak_ptr<UITextViewActivationDelegate> parentDelegate_;
};

} // namespace veltro
