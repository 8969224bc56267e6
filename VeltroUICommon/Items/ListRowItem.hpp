#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/ActionList/Action.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"
#include "VeltroCommon/Shared/Constants/SecurityType.hpp"
#include "VeltroUICommon/Items/ActionControllerItem.hpp"
#include "VeltroUICommon/Items/ButtonStyle.hpp"
#include "VeltroUICommon/Items/ListRowStyle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltroui {

// The fields of a row; as an initializer's labelled arguments every one but
// `id` has a default. This struct, and the `Params` of every row item made
// from it, stand for a labelled initializer: its fields are the labels, named
// at the call. A struct's field cannot be required, so the ones a labelled
// initializer would require (`id`, and a few an item adds) start empty or at
// zero, and every maker names them.
struct ListRowItemFields {
    std::string id{};
    std::optional<std::string> title{};
    std::optional<std::string> subTitle{};
    std::optional<std::string> imageName{};
    rizirara::Action action = rizirara::Action::NONE;
    std::optional<std::string> actionURI{};
    // The reuse identifier of the row's cell ("" when none). A plain text,
    // not an optional one: every reader compares it with a
    // cell's identifier, and the empty text names no cell, so "none" and ""
    // would mean the same and only one of them is kept.
    std::string template_{};
    std::optional<ListRowStyle> style{};
    std::optional<std::string> extra{};
    veltro::SecurityType type = veltro::SecurityType::no_login;
    std::optional<ActionControllerItem> actionControllerItem{};
    std::optional<std::vector<veltro::AccountRoleType>> rolesAllowed{};
    std::optional<std::string> analyticsId{};
    std::optional<platform::AttributedString> attributedTitle{};
    std::optional<platform::AttributedString> attributedSubTitle{};
    std::optional<ButtonStyle> buttonStyle{};
    std::optional<std::string> minAppVersion{};
    // False rather than absent by default, as the kit's initializer has it;
    // no reader tells the two apart.
    std::optional<bool> isCardView = false;
    // One of the rows a person picks one of; style4 marks the one picked.
    bool choice = false;
};

// One row of a list: its texts, what a tap does, and the cell that shows it
// (`template_`, the cell's reuse identifier). Subclasses add fields of their own.
class ListRowItem : public ListRowItemFields, public std::enable_shared_from_this<ListRowItem> {
public:
    using Params = ListRowItemFields;

    explicit ListRowItem(Params params) : ListRowItemFields(std::move(params)) {}
    static std::shared_ptr<ListRowItem> make(Params params) { return std::make_shared<ListRowItem>(std::move(params)); }
    virtual ~ListRowItem() = default;

    const std::string& cellTemplate() const { return template_; }
    // The title to show: the styled one's text, else the plain title, else "".
    std::string displayTitle() const;
    std::string displaySubTitle() const;
};

} // namespace veltroui
