#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A row with a button, shown by ListRowTableViewCell11. No screen makes one yet.
class ListRow29DetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        std::optional<std::string> template_{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::optional<std::string> titleLabel{};  // accepted, not kept
        std::optional<std::string> buttonTitle{};
        std::function<void()> buttonTapEventBlock{};
        bool hideButton = false;
    };

    explicit ListRow29DetailItem(Params params);
    static std::shared_ptr<ListRow29DetailItem> make(Params params) {
        return std::make_shared<ListRow29DetailItem>(std::move(params));
    }

    std::optional<std::string> buttonTitle;
    std::function<void()> buttonTapEventBlock;
    // Kept with the item; the button cell does not consult it.
    bool hideButton = false;
};

} // namespace veltro
