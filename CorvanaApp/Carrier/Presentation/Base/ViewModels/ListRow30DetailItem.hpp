#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A row with a coloured circle and a label text of its own. No screen makes
// one yet: its cell (ListRow30TableViewCell) is registered for the row's
// identifier and shows nothing else.
class ListRow30DetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::optional<std::string> titleLabel{};
        std::optional<platform::Color> circleColor{};
    };

    explicit ListRow30DetailItem(Params params);
    static std::shared_ptr<ListRow30DetailItem> make(Params params) {
        return std::make_shared<ListRow30DetailItem>(std::move(params));
    }

    std::optional<std::string> titleLabel;
    // No circle is drawn without a colour.
    std::optional<platform::Color> circleColor;
};

} // namespace veltro
