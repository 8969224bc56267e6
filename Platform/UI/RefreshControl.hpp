#pragma once

#include "Platform/UI/Control.hpp"

namespace platform {

// Pull to refresh. A user's pull starts refreshing and sends valueChanged; the
// owner ends it. On a desktop it shows as a refresh button.
class RefreshControl : public Control {
public:
    explicit RefreshControl(Rect frame = {}) : Control(frame) {}

    bool isRefreshing() const { return refreshing_; }
    void beginRefreshing();
    void endRefreshing();

protected:
    double contentHeight(double) const override { return 0.0; }

private:
    bool refreshing_ = false;
};

} // namespace platform
