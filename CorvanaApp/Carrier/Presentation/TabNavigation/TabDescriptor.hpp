#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabs.hpp"

#include <string>
#include <utility>

namespace veltro {

// One tab of the bar: the storyboard whose first screen is the tab's root, its
// title (already localized), the image of its bar item and its identity.
struct TabDescriptor {
    TabDescriptor(std::string storyboardFileName, std::string tabTitle, std::string tabIcon, CoreTabs tab)
        : storyboardFileName(std::move(storyboardFileName)), tabTitle(std::move(tabTitle)),
          tabIcon(std::move(tabIcon)), tab(tab) {}

    std::string storyboardFileName;
    std::string tabTitle;
    std::string tabIcon;
    CoreTabs tab;

    bool operator==(const TabDescriptor&) const = default;
};

} // namespace veltro
