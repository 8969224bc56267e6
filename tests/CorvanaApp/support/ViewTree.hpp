#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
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

} // namespace veltro::testing
