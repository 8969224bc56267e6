#pragma once

#include "Platform/UI/TextViewDelegate.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class TextView;
class View;
} // namespace platform

namespace veltro {

// Told when the comment field's editing begins and ends.
class TextViewCellDelegate {
public:
    virtual ~TextViewCellDelegate() = default;
    virtual void textViewDidBeginEditing(platform::TextView& textView) = 0;
    virtual void textViewDidEndEditing(platform::TextView& textView) = 0;
};

// A row around a multi-line text view. As a comment field its text view shows
// the placeholder while nothing is typed, as the text view's own placeholder,
// never as its text: a placeholder held as the text could only be told from
// a comment by comparing the two, so a comment typed that reads as the
// placeholder would be cleared when editing begins again, and a row title put
// in as the text would stay as if typed. Return ends the editing and the text
// holds at most kMaximumLength characters. A page that shows a read-only text
// in it sets its own text-view delegate.
// Interface file "TextViewCell" (registered by registerNib()).
class TextViewCell : public veltroui::ListRowTableViewCell, public platform::TextViewDelegate {
public:
    static constexpr const char* kNibName = "TextViewCell";
    static constexpr std::size_t kMaximumLength = 200;

    TextViewCell();
    // Registers the interface file unless it is registered already.
    static void registerNib();

    // The text view's height is the cell's own layout (layout is code), with
    // no height outlet: nothing would change it.
    std::shared_ptr<platform::TextView> localTextView() const { return localTextView_; }
    // Held weakly.
    std::shared_ptr<TextViewCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextViewCellDelegate>& delegate) { delegate_ = delegate; }
    const std::optional<std::string>& placeHolderString() const { return placeHolderString_; }
    // Also the text view's placeholder.
    void setPlaceHolderString(std::optional<std::string> text);

    // Becomes its text view's delegate; Return reads "Done".
    void awakeFromNib() override;
    // A list-row item's title becomes the placeholder.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

    void textViewDidBeginEditing(platform::TextView& textView) override;
    void textViewDidEndEditing(platform::TextView& textView) override;
    // Return ends the editing; any other change is taken while the text
    // stays within kMaximumLength characters (a change that shortens the text
    // always is). The range and the texts count user-perceived characters.
    bool textViewShouldChangeText(platform::TextView& textView, platform::TextRange range,
                                  const std::string& replacement) override;

    // Leaves room for the keyboard at the bottom of the scroll view and
    // scrolls `view` into sight when the keyboard would cover it.
    void addKeyboardHeight(platform::ScrollView& scrollView, const platform::View& view);

private:
    std::shared_ptr<platform::TextView> localTextView_;
    std::weak_ptr<TextViewCellDelegate> delegate_;
    std::optional<std::string> placeHolderString_;
};

} // namespace veltro
