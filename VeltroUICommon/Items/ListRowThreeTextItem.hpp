/*
 * Adds a third line and an optional check mark to the common row; the constructor splits the
 * parameters between the base and the two extra members.
 */
#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltroui {

// A row of three texts (title, subtitle and a third line) with an optional check mark.
class ListRowThreeTextItem : public ListRowItem {
public:
    // Offers a subset of the base's fields; those it lacks, such as `imageName`, keep the base's
    // defaults.
    struct ThreeTextParams {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        // Starts empty and gets no fallback, unlike in ListRowButtonItem, so the maker has to name
        // a cell.
        std::string template_{};
        std::optional<ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::optional<bool> check{};
    };

    // `params` is the constructor's own copy, so moving out of it is fine: the base takes its
    // fields first, then `subText` is moved from a field still intact.
    explicit ListRowThreeTextItem(ThreeTextParams params)
        : ListRowItem({.id = std::move(params.id),
                       .title = std::move(params.title),
                       .subTitle = std::move(params.subTitle),
                       .action = params.action,
                       .actionURI = std::move(params.actionURI),
                       .template_ = std::move(params.template_),
                       .style = params.style,
                       .extra = std::move(params.extra)}),
          subText(std::move(params.subText)),
          check(params.check) {}
    static std::shared_ptr<ListRowThreeTextItem> make(ThreeTextParams params) {
        return std::make_shared<ListRowThreeTextItem>(std::move(params));
    }

    // The third line.
    std::optional<std::string> subText;
    // Has three states: absent, false and true. Testing the optional itself asks whether a value
    // was given, not whether it is true.
    std::optional<bool> check;
};

} // namespace veltroui
