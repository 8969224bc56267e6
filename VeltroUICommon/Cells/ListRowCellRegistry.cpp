#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"

#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowDivider01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowSpacer01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell07.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Views/CTACell.hpp"

namespace veltroui {

namespace {
template <typename Cell>
ListRowCellRegistry::Factory make() {
    return [] { return std::make_shared<Cell>(); };
}
} // namespace

ListRowCellRegistry& ListRowCellRegistry::shared() {
    static auto* registry = new ListRowCellRegistry;
    return *registry;
}

ListRowCellRegistry::ListRowCellRegistry() {
    using I = ListRowCellIdentifier;
    registerCell(I::LIST_ROW_CELL_01, make<ListRowTableViewCell01>());
    registerCell(I::LIST_ROW_CELL_07, make<ListRowTableViewCell07>());
    registerCell(I::LIST_ROW_CELL_09, make<ListRowTableViewCell09>());
    registerCell(I::LIST_ROW_CELL_10, make<ListRowTableViewCell10>());
    registerCell(I::LIST_ROW_CELL_BUTTON, make<ListRowButtonTableViewCell>());
    registerCell(I::LIST_ROW_HEADER_01, make<ListRowHeader01TableViewCell>());
    registerCell(I::LIST_ROW_DIVIDER_01, make<ListRowDivider01TableViewCell>());
    registerCell(I::LIST_ROW_SPACER_01, make<ListRowSpacer01TableViewCell>());
    // The kit's views that screens load by nib name.
    platform::Nib::registerNib(CTACell::kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{CTACell::make()}; });
}

void ListRowCellRegistry::registerCell(const ListRowCell& cell, Factory factory) {
    factories_[cell.identifier] = factory;
    platform::Nib::registerNib(cell.nibName, [factory]() -> std::vector<std::shared_ptr<platform::View>> {
        auto made = factory ? factory() : nullptr;
        if (!made) return {};
        return {made};
    });
}

ListRowCellRegistry::Factory ListRowCellRegistry::factory(const std::string& identifier) const {
    auto it = factories_.find(identifier);
    return it == factories_.end() ? nullptr : it->second;
}

std::vector<std::string> ListRowCellRegistry::identifiers() const {
    std::vector<std::string> ids;
    for (const auto& [id, f] : factories_) ids.push_back(id);
    return ids;
}

} // namespace veltroui
