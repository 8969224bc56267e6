#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewModel.hpp"

#include "CorvanaApp/Carrier/Domain/Settings/SettingsEntity.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;

std::shared_ptr<ListRowItem> settingsLinkRow(const SettingEntity& row, rizirara::Action action) {
    return ListRowItem::make({.id = "1",
                              .title = row.name,
                              .action = action,
                              .actionURI = row.identifier,
                              .template_ = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                              .style = veltroui::ListRowStyle::style3,
                              .analyticsId = row.name});
}

void appendSettingsRow(std::vector<std::shared_ptr<ListRowItem>>& items, const SettingEntity& row,
                       const std::shared_ptr<SettingsPresenterImpl>& presenter) {
    switch (row.type) {
        case SettingType::Switch: {
            const bool* on = row.value ? row.value->asBool() : nullptr;
            items.push_back(Switch01Item::make({.id = row.identifier.value_or("1"),
                                                .title = row.name,
                                                .action = rizirara::Action::ENABLED,
                                                .switchOn = on ? std::optional<bool>(*on) : std::nullopt,
                                                .cellDelegate = presenter}));
            break;
        }
        case SettingType::Nav: items.push_back(settingsLinkRow(row, rizirara::Action::NAV)); break;
        case SettingType::ExternalURL: items.push_back(settingsLinkRow(row, rizirara::Action::APP)); break;
        case SettingType::InternalURL: items.push_back(settingsLinkRow(row, rizirara::Action::WEBVIEW)); break;
        case SettingType::Info: {
            platform::TextAttributes attributes;
            attributes.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
            attributes.foregroundColor = veltroui::Colors::greyColor();
            items.push_back(veltroui::ListRowSpacerItem::create(5, platform::Color::clear()));
            items.push_back(ListRowItem::make({.id = "2",
                                               .title = row.name,
                                               .action = rizirara::Action::SELF,
                                               .actionURI = row.identifier,
                                               .template_ = ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
                                               .style = veltroui::ListRowStyle::style1,
                                               .attributedTitle = platform::AttributedString(row.name, attributes)}));
            items.push_back(veltroui::ListRowSpacerItem::create(5, platform::Color::clear()));
            break;
        }
        case SettingType::Detail:
        case SettingType::Unknown: break;
    }
    items.push_back(veltroui::ListRowDividerItem::create());
}

} // namespace

SettingsViewModel::SettingsViewModel(const SettingsTable& settings,
                                     const std::shared_ptr<SettingsPresenterImpl>& presenter) {
    for (const auto& section : settings) {
        if (!section || !section->isVisible) continue;
        std::vector<std::shared_ptr<ListRowItem>> items;
        for (const auto& row : section->contents) {
            if (row && row->isVisible) appendSettingsRow(items, *row, presenter);
        }
        listRowSections.emplace_back(getLocalizedString(section->name), std::move(items));
    }
}

} // namespace veltro
