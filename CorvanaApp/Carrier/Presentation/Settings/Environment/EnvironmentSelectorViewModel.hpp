#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <vector>

namespace veltro {

// The active environment as one section titled with its label: a row per
// server link (its kind and base link), then the "Change Environment" button.
struct EnvironmentSelectorViewModel {
    static constexpr const char* kChangeEnvironmentId = "ChangeEnvironment";

    EnvironmentSelectorViewModel();

    std::vector<veltroui::ListRowSection> listRowSections;
};

} // namespace veltro
