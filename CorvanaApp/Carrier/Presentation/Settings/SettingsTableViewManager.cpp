#include "CorvanaApp/Carrier/Presentation/Settings/SettingsTableViewManager.hpp"

#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/BasicTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/NavTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SubTitleTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <functional>
#include <vector>

namespace veltro {

namespace {

// The page's cell for each kind of row that makes items.
struct SettingsCellKind {
    SettingType kind;
    const char* reuseIdentifier;
    std::function<std::shared_ptr<platform::TableViewCell>()> make;
};

template <typename Cell>
std::shared_ptr<platform::TableViewCell> wokenCell() {
    auto cell = std::make_shared<Cell>();
    cell->awakeFromNib();
    return cell;
}

const std::vector<SettingsCellKind>& settingsCellKinds() {
    static const std::vector<SettingsCellKind> kinds{
        {SettingType::Switch, SwitchTableViewCell::kReuseIdentifier, wokenCell<SwitchTableViewCell>},
        {SettingType::Nav, NavTableViewCell::kReuseIdentifier, wokenCell<NavTableViewCell>},
        {SettingType::InternalURL, NavTableViewCell::kReuseIdentifier, wokenCell<NavTableViewCell>},
        {SettingType::ExternalURL, BasicTableViewCell::kReuseIdentifier, wokenCell<BasicTableViewCell>},
        {SettingType::Info, SubTitleTableViewCell::kReuseIdentifier, wokenCell<SubTitleTableViewCell>},
    };
    return kinds;
}

const SettingsCellKind* settingsCellKind(SettingType kind) {
    for (const auto& entry : settingsCellKinds()) {
        if (entry.kind == kind) return &entry;
    }
    return nullptr;
}

// A flip reaches the screen as a flip of the kit's switch row does: the item
// takes the new position, then its listener and its callback hear of it.
std::function<void(bool)> switchFlipped(const std::shared_ptr<Switch01Item>& item) {
    std::weak_ptr<Switch01Item> weak = item;
    return [weak](bool on) {
        auto row = weak.lock();
        if (!row) return;
        row->switchOn = on;
        if (auto listener = row->cellDelegate()) listener->switchValueChanged(row, on);
        if (auto completion = row->completionBlock) completion(on);
    };
}

} // namespace

std::shared_ptr<platform::TableViewCell> SettingsTableViewManager::cellForRowAt(platform::TableView& table,
                                                                                const platform::IndexPath& indexPath) {
    auto item = dataManager() ? dataManager()->item(indexPath) : nullptr;
    const auto kind = item ? SettingsViewModel::rowKind(*item) : std::nullopt;
    const auto* cellKind = kind ? settingsCellKind(*kind) : nullptr;
    if (!cellKind) return ListRowTableViewManager::cellForRowAt(table, indexPath);
    if (!table.isRegistered(cellKind->reuseIdentifier)) table.registerCell(cellKind->reuseIdentifier, cellKind->make);
    auto cell = std::dynamic_pointer_cast<SettingsTableViewCell>(
        table.dequeueReusableCell(cellKind->reuseIdentifier, indexPath));
    if (!cell) return ListRowTableViewManager::cellForRowAt(table, indexPath);
    cell->veltroui::BaseTableViewCell::configure(item);
    cell->configure(std::any(SettingsViewModel::rowOf(*item)));
    if (auto switchCell = std::dynamic_pointer_cast<SwitchTableViewCell>(cell)) {
        switchCell->setChangeHandler(switchFlipped(std::dynamic_pointer_cast<Switch01Item>(item)));
    }
    adjustCell(*cell, *item);
    return cell;
}

void SettingsTableViewManager::adjustCell(platform::TableViewCell& cell, const veltroui::ListRowItem& item) {
    if (item.action != rizirara::Action::SELF) return;
    cell.setSelectionStyle(platform::TableViewCell::SelectionStyle::none);
    cell.setUserInteractionEnabled(item.actionURI == std::string(SettingsPresenterImpl::kAboutInfo));
}

void SettingsTableViewManager::styleCell(veltroui::ListRowTableViewCell& cell,
                                         const std::shared_ptr<veltroui::ListRowItem>& item) {
    ListRowTableViewManager::styleCell(cell, item);
    if (item) adjustCell(cell, *item);
}

std::string SettingsTableViewManager::sectionName(int section) const {
    const auto sections = data();
    if (section < 0 || section >= static_cast<int>(sections.size())) return {};
    return sections[static_cast<std::size_t>(section)].sectionName;
}

std::optional<double> SettingsTableViewManager::heightForHeaderInSection(platform::TableView&, int section) {
    return sectionName(section).empty() ? 0.0 : kHeadingHeight;
}

std::shared_ptr<platform::View> SettingsTableViewManager::viewForHeaderInSection(platform::TableView& table,
                                                                                int section) {
    const std::string name = sectionName(section);
    if (name.empty()) return nullptr;
    auto heading = std::make_shared<platform::Label>();
    heading->setText(platform::Unicode::uppercased(name));
    heading->setNumberOfLines(0);
    heading->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::SectionTitle));
    heading->setTextColor(veltroui::Colors::greyColor());
    auto header = std::make_shared<platform::StackView>();
    header->setAxis(platform::StackView::Axis::vertical);
    header->setLayoutMargins({24, 16, 8, 16});
    header->addArrangedSubview(heading);
    header->setFrame({0, 0, table.frame().width, kHeadingHeight});
    return header;
}

} // namespace veltro
