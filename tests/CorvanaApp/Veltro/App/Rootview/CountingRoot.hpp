#pragma once

#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"

namespace veltro::testing {

// A root whose tab bars are counted.
class CountingRoot : public RootViewController {
public:
    void loadTabsScreen() override {
        ++tabBars;
        RootViewController::loadTabsScreen();
    }
    int tabBars = 0;
};

} // namespace veltro::testing
