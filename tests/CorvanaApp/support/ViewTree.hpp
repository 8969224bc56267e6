#pragma once

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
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

// The shown label texts under a view, in the page's order (a stack's arranged
// subviews, else its subviews); hidden views and empty labels give none.
inline std::vector<std::string> shownTexts(const std::shared_ptr<platform::View>& root) {
    std::vector<std::string> texts;
    if (!root || root->isHidden()) return texts;
    if (auto label = std::dynamic_pointer_cast<platform::Label>(root); label && !label->text().empty()) {
        texts.push_back(label->text());
    }
    const auto stack = std::dynamic_pointer_cast<platform::StackView>(root);
    for (const auto& child : stack ? stack->arrangedSubviews() : root->subviews()) {
        auto below = shownTexts(child);
        texts.insert(texts.end(), below.begin(), below.end());
    }
    return texts;
}

} // namespace veltro::testing
