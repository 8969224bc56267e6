#pragma once

#include "Platform/UI/Color.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// One pill-shaped choice button of a horizontal collection: its texts, what it
// does, whether it is the chosen one and the colours of its two looks.
// It is not a list-row item: no screen makes one yet and no cell reads one (the
// appointment chooser fills its pills from plain texts).
class CollectionButtonItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<bool> selected{};
        std::optional<std::string> action{};
        std::optional<std::string> actionURI{};  // accepted, not kept
        std::optional<platform::Color> activeColor{};
        std::optional<platform::Color> selectedColor{};
    };

    explicit CollectionButtonItem(Params params);
    static std::shared_ptr<CollectionButtonItem> make(Params params) {
        return std::make_shared<CollectionButtonItem>(std::move(params));
    }

    std::string id;
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    // The raw value of an Action ("none" when not given).
    std::string action;
    bool selected = false;
    platform::Color activeColor;
    platform::Color selectedColor;
};

} // namespace veltro
