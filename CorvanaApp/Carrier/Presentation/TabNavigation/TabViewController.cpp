#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"

namespace veltro {

void TabViewController::resetAllControllers() {
    ++resets_;
    if (tabsMaker_) setViewControllers(tabsMaker_());
    selectTab(DEFAULT_TAB_INDEX);
}

void TabViewController::selectTab(int index) {
    setSelectedIndex(index);
    lastIndex_ = index;
}

} // namespace veltro
