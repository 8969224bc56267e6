#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabs.hpp"

#include <memory>

namespace platform {
class NavigationController;
}

namespace veltro {

// Selects a tab by its identity and gives back its navigation stack.
class CoreTabsViewController {
public:
    virtual ~CoreTabsViewController() = default;
    virtual std::shared_ptr<platform::NavigationController> selectAndFindTab(CoreTabs tab) = 0;
};

} // namespace veltro
