#pragma once

#include "CorvanaApp/Carrier/Domain/Settings/SettingType.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsRepository.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace veltro {

class SettingEntity;
class SettingsPresenterImpl;

// The settings table as list-row sections: hidden sections and rows are left
// out; each visible row becomes its kind's items followed by a divider
// (switch rows report to the presenter).
struct SettingsViewModel {
    SettingsViewModel(const SettingsTable& settings, const std::shared_ptr<SettingsPresenterImpl>& presenter);

    std::vector<veltroui::ListRowSection> listRowSections;

    // The kind of settings row an item of the page stands for (its action
    // tells it; a switch item is a switch row); none for spacers and dividers.
    static std::optional<SettingType> rowKind(const veltroui::ListRowItem& item);
    // The settings row an item stands for, as the page's cells show it: its
    // kind, name, switch position and identifier; none for spacers and dividers.
    static std::shared_ptr<SettingEntity> rowOf(const veltroui::ListRowItem& item);
};

} // namespace veltro
