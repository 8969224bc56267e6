#pragma once

#include "Platform/UI/View.hpp"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace veltro::testing {

// Every view of kind T in the tree of `root` (itself included), parents
// before their subviews, subviews in order.
template <typename T>
std::vector<std::shared_ptr<T>> viewsOfKind(const std::shared_ptr<platform::View>& root) {
    std::vector<std::shared_ptr<T>> found;
    if (!root) return found;
    if (auto typed = std::dynamic_pointer_cast<T>(root)) found.push_back(typed);
    for (const auto& child : root->subviews()) {
        auto below = viewsOfKind<T>(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The text a view carries as its binding data (an offer's or a pricing's id), or "".
inline std::string bindingText(const platform::View& view) {
    const auto* text = std::any_cast<std::string>(&view.bindingData());
    return text ? *text : std::string();
}

} // namespace veltro::testing
