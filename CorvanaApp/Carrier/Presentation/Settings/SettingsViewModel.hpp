#pragma once

#include "CorvanaApp/Carrier/Domain/Settings/SettingsRepository.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltro {

class SettingsPresenterImpl;

// The settings table as list-row sections: hidden sections and rows are left
// out; each visible row becomes its kind's items followed by a divider
// (switch rows report to the presenter).
struct SettingsViewModel {
    SettingsViewModel(const SettingsTable& settings, const std::shared_ptr<SettingsPresenterImpl>& presenter);

    std::vector<veltroui::ListRowSection> listRowSections;
};

} // namespace veltro
