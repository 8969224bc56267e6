#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

// What both trade-in pages lay out alike: the trade-in explanation under its
// section title, and the one primary button of the bottom area.
class TradeInPageRows {
public:
    // The section title, then the text in Body1 (the text row is left out
    // when its nib does not load).
    static void addExplanation(platform::StackView& stack, const std::optional<std::string>& title,
                               const std::optional<std::string>& text);
    // The bottom area laid out again by `rebuild`, with a button row at
    // position 2 titled and in the primary look whose taps run `tapped`.
    static std::shared_ptr<veltroui::ListRowButtonTableViewCell> addContinueButton(
        platform::StackView& bottom, const std::function<void(platform::StackView&)>& rebuild, const std::string& title,
        std::function<void()> tapped);
};

} // namespace veltro
