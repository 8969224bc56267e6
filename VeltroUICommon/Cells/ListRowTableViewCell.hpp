#pragma once

#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "VeltroUICommon/Items/ListRowStyle.hpp"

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
    void disableSelection();
    bool isSelectionDisabled() const { return selectionDisabled_; }

    void startIndicator(std::function<void()> completion = {});
    void stopIndicator(std::function<void()> completion = {});
    bool isIndicating() const;

    std::shared_ptr<platform::StackView> stack() const { return stack_; }
    void prepareForReuse() override;

protected:
    // A wrapping label in the style's font.
    static std::shared_ptr<platform::Label> makeLabel(ornamentable::FontStyle style);
    // The colour body text takes under a style.
    static platform::Color textColorFor(std::optional<Style> style);
    std::shared_ptr<platform::StackView> stack_;

private:
    std::shared_ptr<platform::ActivityIndicatorView> indicator_;
    bool selectionDisabled_ = false;
};

} // namespace veltroui
