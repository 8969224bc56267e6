/*
 * Ties cell classes to the keys by which the rest of the program asks for them: identifiers in the
 * shared cell registry and names in the nib table. registerAll hands over functions that build a
 * cell, not cells, so nothing is built until one of them runs. nibNames gives the list of names
 * and needs no earlier call of registerAll.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField02TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

namespace veltro {

namespace {

// Cell must offer a static kNibName and a static make(). The loader function returns a list with
// one new view at each call, so two loads never share a cell.
template <typename Cell>
void registerNib() {
    platform::Nib::registerNib(Cell::kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{Cell::make()}; });
}

// The registry's counterpart of registerNib: the result captures nothing and makes a new cell each
// time it runs.
template <typename Cell>
veltroui::ListRowCellRegistry::Factory factory() {
    return [] { return Cell::make(); };
}

} // namespace

void InputListRowCells::registerAll() {
    using I = veltroui::ListRowCellIdentifier;
    auto& registry = veltroui::ListRowCellRegistry::shared();
    registry.registerCell(I::LIST_ROW_TEXT_FIELD_01, factory<ListRowTextField01TableViewCell>());
    registry.registerCell(I::LIST_ROW_TEXT_FIELD_INFO_BUTTON, factory<TextfieldInfoButtonTableViewCell>());
    registry.registerCell(I::LIST_ROW_SWITCH_01, factory<ListRowSwitch01TableViewCell>());
    registerNib<ListRowText01TableViewCell>();
    registerNib<ListRowTextField02TableViewCell>();
    registerNib<ListRowPicker01TableViewCell>();
    // The kit's expandable card, which pages load by name.
    platform::Nib::registerNib(kExpandableViewNib,
                               [] { return std::vector<std::shared_ptr<platform::View>>{veltroui::ExpandableView::make()}; });
}

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference. A new input row has to be added here by hand, as registerAll does not fill it.
const std::vector<std::string>& InputListRowCells::nibNames() {
    static const std::vector<std::string> names{
        ListRowText01TableViewCell::kNibName,      ListRowTextField01TableViewCell::kNibName,
        ListRowTextField02TableViewCell::kNibName, TextfieldInfoButtonTableViewCell::kNibName,
        ListRowSwitch01TableViewCell::kNibName,    ListRowPicker01TableViewCell::kNibName,
        kExpandableViewNib,
    };
    return names;
}

} // namespace veltro
