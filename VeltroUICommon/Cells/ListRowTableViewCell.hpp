#pragma once

#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "VeltroUICommon/Items/ListRowStyle.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <functional>
#include <memory>

namespace platform {
class ActivityIndicatorView;
class Label;
class StackView;
}

namespace veltroui {

// The base of every list-row cell: a vertical stack of content, the style
// applied by decorateCell, a selection that can be switched off, and a spinner.
class ListRowTableViewCell : public BaseTableViewCell {
public:
    using Style = ListRowStyle;

    ListRowTableViewCell();

    // Applies the item's style: background, text colours and margins.
    virtual void decorateCell(const std::shared_ptr<ListRowItem>& item);
    // The row stops reacting to taps of the whole row (its buttons still work).
    virtual void disableSelection();
    bool isSelectionDisabled() const { return selectionDisabled_; }

    void startIndicator(std::function<void()> completion = {});
    void stopIndicator(std::function<void()> completion = {});
    bool isIndicating() const;

    std::shared_ptr<platform::StackView> stack() const { return stack_; }
    void awakeFromNib() override;
    // A cell given out again goes back to its look as built, and each cell
    // clears its own texts and images in its own override. A style only adds
    // to that look, and a reused cell left as its earlier row had it would
    // show that row's text, colour or arrow on a row that has none.
    void prepareForReuse() override;

protected:
    // Remembers the cell's own look as built (background, corners, shadow,
    // separator, margins, accessory, selection, touch); a reused cell gets it
    // back before its next row. Waking from the nib remembers it: cells set
    // their own look before they call the base's awakeFromNib.
    void keepLookForReuse();
    // The styled text when there is one, else the plain text (no text when both are absent).
    static void setLabelText(platform::Label& label, const std::optional<platform::AttributedString>& attributed,
                             const std::optional<std::string>& plain);
    // A wrapping label in the style's font.
    static std::shared_ptr<platform::Label> makeLabel(ornamentable::FontStyle style);
    // The colour body text takes under a style.
    static platform::Color textColorFor(std::optional<Style> style);
    std::shared_ptr<platform::StackView> stack_;

private:
    struct BuiltLook {
        std::optional<platform::Color> background;
        double cornerRadius = 0.0;
        bool shadow = false;
        platform::EdgeInsets separatorInset;
        platform::EdgeInsets margins;
        AccessoryType accessoryType = AccessoryType::none;
        std::shared_ptr<platform::View> accessoryView;
        SelectionStyle selectionStyle = SelectionStyle::standard;
        bool selectionDisabled = false;
        bool userInteractionEnabled = true;
    };

    std::shared_ptr<platform::ActivityIndicatorView> indicator_;
    bool selectionDisabled_ = false;
    std::optional<BuiltLook> builtLook_;
};

} // namespace veltroui
