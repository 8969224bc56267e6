#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The content server's action-list document: tabs, each with the sections of
// rows of its landing page and, optionally, content sections of rows picked
// out one by one. Made only by decoding, all or nothing; read-only afterwards.
class ActionListEntity : public veltro::BaseEntity {
public:
    // The tab kinds, matched against Tab::id exactly.
    enum class ActionListTabTypes { Account, Billing, Usage, Support };

    struct Tab {
        struct Section {
            explicit Section(const veltro::Decoder& decoder);

            std::string title;  // empty when absent or null
            // Every row of the document, in its order: one with a blank link
            // is kept too, since screens pick rows out by id for their other
            // fields (the contact row's number).
            std::vector<std::shared_ptr<ActionListItem>> items;
        };

        explicit Tab(const veltro::Decoder& decoder);

        std::string id;
        std::string title;
        std::vector<Section> sections;
        // Absent is not the same as an empty list.
        std::optional<std::vector<Section>> contents;
    };

    explicit ActionListEntity(const veltro::Decoder& decoder);

    std::vector<Tab> tabs;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::ActionListEntity::ActionListTabTypes> {
    using E = rizirara::ActionListEntity::ActionListTabTypes;
    static constexpr std::array<std::pair<E, std::string_view>, 4> table{{
        {E::Account, "account"},
        {E::Billing, "billing"},
        {E::Usage, "usage"},
        {E::Support, "support"},
    }};
};
} // namespace veltro
