/*
 * Turns the settings table into list-row items and reads such items back as settings rows. The
 * constructor walks sections and rows and appends each visible row's items, choosing the action
 * from one small table. rowKind searches that table in the other direction, and rowOf builds on it
 * to restore a row's kind, name, identifier and switch value. The two directions have to agree on
 * which item field carries what.
 */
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

// The action of each kind of row that makes items; a tapped item's action
// runs through the action handler.
struct SettingsRowAction {
    SettingType kind;
    rizirara::Action action;
};

// Read both ways: settingsAction goes from kind to action, rowKind from action to kind. Each
// action may therefore appear only once; if two kinds shared one, rowKind would return the earlier
// entry for both. For example Nav gives NAV, and NAV gives Nav again.
constexpr SettingsRowAction kSettingsRowActions[] = {
    {SettingType::Switch, rizirara::Action::ENABLED},     {SettingType::Nav, rizirara::Action::NAV},
    {SettingType::ExternalURL, rizirara::Action::APP},    {SettingType::InternalURL, rizirara::Action::WEBVIEW},
    {SettingType::Info, rizirara::Action::SELF},
};

rizirara::Action settingsAction(SettingType kind) {
    for (const auto& entry : kSettingsRowActions) {
        if (entry.kind == kind) return entry.action;
    }
    // Detail and Unknown have no entry and end here.
    return rizirara::Action::NONE;
}

// Every link row gets the same id "1", so the id can't tell them apart; the setting's identifier
// travels in actionURI, where rowOf looks for it.
std::shared_ptr<ListRowItem> settingsLinkRow(const SettingEntity& row) {
    return ListRowItem::make({.id = "1",
                              .title = row.name,
                              .action = settingsAction(row.type),
                              .actionURI = row.identifier,
                              .template_ = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
                              .style = veltroui::ListRowStyle::style3,
                              .analyticsId = row.name});
}

void appendSettingsRow(std::vector<std::shared_ptr<ListRowItem>>& items, const SettingEntity& row,
                       const std::shared_ptr<SettingsPresenterImpl>& presenter) {
    switch (row.type) {
        case SettingType::Switch: {
            // Three outcomes are kept apart: true, false, and no position at all when the value is
            // missing or isn't a Boolean.
            const bool* on = row.value ? row.value->asBool() : nullptr;
            items.push_back(Switch01Item::make({.id = row.identifier.value_or("1"),
                                                .title = row.name,
                                                .action = settingsAction(SettingType::Switch),
                                                .switchOn = on ? std::optional<bool>(*on) : std::nullopt,
                                                .cellDelegate = presenter}));
            break;
        }
        case SettingType::Nav:
        case SettingType::ExternalURL:
        case SettingType::InternalURL: items.push_back(settingsLinkRow(row)); break;
        case SettingType::Info: {
            platform::TextAttributes attributes;
            attributes.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
            attributes.foregroundColor = veltroui::Colors::greyColor();
            // An info row takes four items: spacer, text, spacer, and the divider added after the
            // switch. Item positions therefore don't match row positions: a switch row followed by
            // an info row gives 2 + 4 = 6 items.
            items.push_back(veltroui::ListRowSpacerItem::create(5, platform::Color::clear()));
            items.push_back(ListRowItem::make({.id = "2",
                                               .title = row.name,
                                               .action = settingsAction(SettingType::Info),
                                               .actionURI = row.identifier,
                                               .template_ = ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
                                               .style = veltroui::ListRowStyle::style1,
                                               .attributedTitle = platform::AttributedString(row.name, attributes)}));
            items.push_back(veltroui::ListRowSpacerItem::create(5, platform::Color::clear()));
            break;
        }
        // These kinds add no item of their own, but the divider below is still appended for them.
        case SettingType::Detail:
        case SettingType::Unknown: break;
    }
    items.push_back(veltroui::ListRowDividerItem::create());
}

} // namespace

// The item's class is checked before its action: a switch item is recognised whatever action it
// carries, and spacers and dividers are ruled out before their action could match an entry. An
// action outside the table also gives none.
std::optional<SettingType> SettingsViewModel::rowKind(const ListRowItem& item) {
    if (dynamic_cast<const Switch01Item*>(&item)) return SettingType::Switch;
    if (dynamic_cast<const veltroui::ListRowSpacerItem*>(&item) ||
        dynamic_cast<const veltroui::ListRowDividerItem*>(&item)) {
        return std::nullopt;
    }
    for (const auto& entry : kSettingsRowActions) {
        if (entry.action == item.action) return entry.kind;
    }
    return std::nullopt;
}

std::shared_ptr<SettingEntity> SettingsViewModel::rowOf(const ListRowItem& item) {
    const auto kind = rowKind(item);
    if (!kind) return nullptr;
    auto row = std::make_shared<SettingEntity>();
    // Hidden rows never become items, so a row read back from an item counts as visible.
    row->isVisible = true;
    row->type = *kind;
    row->name = item.displayTitle();
    if (const auto* switchRow = dynamic_cast<const Switch01Item*>(&item)) {
        // A switch item carries the setting's identifier as its id, the other kinds as their
        // actionURI; this mirrors how appendSettingsRow fills them.
        row->identifier = item.id;
        // An item without a position gives a row without a value, rather than one that says off.
        if (switchRow->switchOn) row->value = platform::PropertyValue(*switchRow->switchOn);
    } else {
        row->identifier = item.actionURI;
    }
    return row;
}

SettingsViewModel::SettingsViewModel(const SettingsTable& settings,
                                     const std::shared_ptr<SettingsPresenterImpl>& presenter) {
    for (const auto& section : settings) {
        // Null and hidden sections are skipped whole. A visible section whose rows are all hidden
        // still gets its place in the list, with no items.
        if (!section || !section->isVisible) continue;
        std::vector<std::shared_ptr<ListRowItem>> items;
        for (const auto& row : section->contents) {
            if (row && row->isVisible) appendSettingsRow(items, *row, presenter);
        }
        listRowSections.emplace_back(getLocalizedString(section->name), std::move(items));
    }
}

} // namespace veltro
