#include "CorvanaApp/Carrier/Presentation/Settings/SettingsTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

void SettingsTableViewManager::styleCell(veltroui::ListRowTableViewCell& cell,
                                         const std::shared_ptr<veltroui::ListRowItem>& item) {
    ListRowTableViewManager::styleCell(cell, item);
    if (!item) return;
    if (item->action == rizirara::Action::SELF) {
        cell.setSelectionStyle(platform::TableViewCell::SelectionStyle::none);
        cell.setUserInteractionEnabled(false);
    }
    if (item->actionURI == std::string(SettingsPresenterImpl::kAboutInfo)) cell.setUserInteractionEnabled(true);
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
