#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabDescriptor.hpp"

#include <vector>

namespace veltro {

// The one place where the application's tabs are decided: Dashboard, Billing,
// Shop, Usage and Support, in the order of the bar, the same for every user.
// Titles are looked up each time, so a rebuild shows the current language.
class TabDefiner {
public:
    TabDefiner() = default;
    virtual ~TabDefiner() = default;

    virtual std::vector<TabDescriptor> defineTabs();
};

} // namespace veltro
