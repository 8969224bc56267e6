/*
 * Registers the base's list-row cells and views once and keeps the list of nib names given out for
 * loading them. registerAll fills the shared registry and the nib table; addCells runs it first,
 * then the caller's own registrations, then merges the caller's names into the list. That list is
 * one vector, built on first use, which addCells extends and nibNames hands out by reference.
 * Nothing here locks it, so addCells must not overlap with another use of the list.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"

#include "CorvanaApp/Carrier/Presentation/CarrierAlertView/ListRowAlertViewTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell03.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell04.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/VrtLabelImageTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell05.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell06.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell11.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell12.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/SwitcherView.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

#include <algorithm>

namespace veltro {

// The work sits in the initializer of a local static, which the language runs once even when
// several threads arrive together; later calls find it done. Should the initializer throw, the
// static stays unset and the next call starts again from the top.
void ApplicationListRowCells::registerAll() {
    // Nothing run inside this lambda may call registerAll: entering a static's initializer again
    // while it is still running is undefined behaviour.
    static const bool registered = [] {
        using I = veltroui::ListRowCellIdentifier;
        auto& registry = veltroui::ListRowCellRegistry::shared();
        registry.registerCell(I::LIST_ROW_CELL_02, cellFactory<ListRowTableViewCell02>());
        registry.registerCell(I::LIST_ROW_CELL_03, cellFactory<ListRowTableViewCell03>());
        registry.registerCell(I::LIST_ROW_CELL_04, cellFactory<ListRowTableViewCell04>());
        registry.registerCell(I::LIST_ROW_CELL_05, cellFactory<ListRowTableViewCell05>());
        registry.registerCell(I::LIST_ROW_CELL_06, cellFactory<ListRowTableViewCell06>());
        registry.registerCell(I::LIST_ROW_CELL_08, cellFactory<ListRowTableViewCell08>());
        registry.registerCell(I::LIST_ROW_CELL_11, cellFactory<ListRowTableViewCell11>());
        registry.registerCell(I::LIST_ROW_CELL_12, cellFactory<ListRowTableViewCell12>());
        registry.registerCell(I::LIST_ROW_CELL_13, cellFactory<ListRowTableViewCell13>());
        registry.registerCell(I::LIST_ROW_CELL_14, cellFactory<ListRowTableViewCell14>());
        registry.registerCell(I::LIST_ROW_DISCLAIMER, cellFactory<ListRowDisclaimerCell>());
        registry.registerCell(I::THREE_LABEL_CELL, cellFactory<ListRowThreeLabelTableViewCell>());
        registry.registerCell(I::LIST_ROW_VERTICAL_LABEL_IMAGE, cellFactory<VrtLabelImageTableViewCell>());
        registry.registerCell(I::TWO_BUTTON_CELL, cellFactory<TwoButtonsTableViewCell>());
        registry.registerCell(I::LIST_ROW_ALERT_VIEW, cellFactory<ListRowAlertViewTableViewCell>());
        // From here on the views go in by nib name alone, with no row identifier and no entry in
        // the registry.
        registerViewNib<ButtonCollectionViewCell>(ButtonCollectionViewCell::kNibName);
        registerViewNib<ListRowView08>(ListRowView08::kNibName);
        registerViewNib<SwitcherView>(SwitcherView::kNibName);
        registerViewNib<SubscriberTableViewCell>(SubscriberTableViewCell::kNibName);
        registerViewNib<ListRowLabelWithCircleViewCell>(ListRowLabelWithCircleViewCell::kNibName);
        return true;
    }();
    (void)registered;
}

namespace {

// The names are written out by hand, not gathered during registration, so a cell registered above
// is listed by nibNames only if its name is put here too.
std::vector<std::string>& registeredNibNames() {
    static std::vector<std::string> names{
        ListRowTableViewCell02::kNibName,  ListRowTableViewCell03::kNibName,         ListRowTableViewCell04::kNibName,
        ListRowTableViewCell05::kNibName,  ListRowTableViewCell06::kNibName,         ListRowTableViewCell08::kNibName,
        ListRowTableViewCell13::kNibName,  ListRowThreeLabelTableViewCell::kNibName, VrtLabelImageTableViewCell::kNibName,
        TwoButtonsTableViewCell::kNibName, ButtonCollectionViewCell::kNibName,       ListRowView08::kNibName,
        SwitcherView::kNibName,            ListRowTableViewCell11::kNibName,         ListRowDisclaimerCell::kNibName,
        ListRowTableViewCell12::kNibName,  ListRowLabelWithCircleViewCell::kNibName, ListRowTableViewCell14::kNibName,
        SubscriberTableViewCell::kNibName};
    return names;
}

} // namespace

// The base goes first, so registerCells can count on its cells and may call registerAll itself.
// registerCells runs on every call, even when its names are already listed.
void ApplicationListRowCells::addCells(const std::function<void()>& registerCells,
                                       const std::vector<std::string>& nibNames) {
    registerAll();
    if (registerCells) registerCells();
    auto& names = registeredNibNames();
    for (const auto& name : nibNames) {
        // With A and B listed, adding B, C, C leaves A, B, C: the search also sees names appended
        // earlier in this loop.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
}

// This is the live list: a later addCells shows through it and may move its elements, so keep no
// iterators across that call.
const std::vector<std::string>& ApplicationListRowCells::nibNames() { return registeredNibNames(); }

} // namespace veltro
