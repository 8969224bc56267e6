#pragma once

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/TextContainer.hpp"
#include "Platform/UI/TextInputTraits.hpp"
#include "Platform/UI/TextControl.hpp"
#include "Platform/UI/TextViewDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Scrollable, multi-line text, editable unless told otherwise. Opaque white
// unless told otherwise. Its placeholder shows in place of an empty text and is
// never part of the text.
class TextView : public TextControl {
public:
    explicit TextView(Rect frame = {}, std::shared_ptr<TextContainer> textContainer = nullptr)
        : TextControl(frame), textContainer_(std::move(textContainer)) {
        setBackgroundColor(Color::white());
    }

    std::shared_ptr<TextContainer> textContainer() const { return textContainer_; }

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type);
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    // The room between the view's edges and its text; none set: the
    // window's own margins of a text view.
    const std::optional<EdgeInsets>& textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(EdgeInsets inset);

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) { delegate_ = delegate; }

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return editable_ && !isHidden() && isUserInteractionEnabled(); }
    bool becomeFirstResponder();
    bool resignFirstResponder() override;
    // A user's edit, through the delegate; false when refused or out of range.
    bool userReplaceText(TextRange graphemes, const std::string& replacement);
    // A user's tap on a link of the styled text: asks the delegate and, when it
    // agrees, opens the link outside. False when the text has no such link.
    bool userTapLink(const std::string& link);

    std::string spokenText() const override;

protected:
    double contentHeight(double width) const override;

private:
    std::shared_ptr<TextContainer> textContainer_;
    std::string placeholder_;
    bool editable_ = true;
    bool scrollEnabled_ = true;
    std::optional<EdgeInsets> textContainerInset_;
    ReturnKeyType returnKeyType_ = ReturnKeyType::standard;
    bool editing_ = false;
    std::weak_ptr<TextViewDelegate> delegate_;
};

} // namespace platform
