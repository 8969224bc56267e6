#pragma once

#include "Platform/UI/Color.hpp"

#include <functional>

namespace veltroui {

// A view manager that offers pull to refresh on its scroll view.
class ScrollViewManager {
public:
    virtual ~ScrollViewManager() = default;
    virtual void enableRefreshControl(std::function<void()> action) = 0;
    virtual void endRefreshing() = 0;
    virtual void setRefreshControlTintColor(platform::Color color) = 0;
};

} // namespace veltroui
