#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A row with an extra text at its right-hand end (an amount).
class ListRowSubTitleItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> rightTitle{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> template_{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<platform::AttributedString> attributedTitle{};
        std::optional<platform::AttributedString> attributedSubTitle{};
    };

    explicit ListRowSubTitleItem(Params params);
    static std::shared_ptr<ListRowSubTitleItem> make(Params params) {
        return std::make_shared<ListRowSubTitleItem>(std::move(params));
    }

    // Shown only when present and not empty.
    std::optional<std::string> rightTitle;
};

} // namespace veltro
