#pragma once

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/View.hpp"

#include <memory>
#include <vector>

namespace platform {

// A bar of buttons (a keyboard's accessory, a screen's bottom bar).
class Toolbar : public View {
public:
    explicit Toolbar(Rect frame = {}) : View(frame) {}

    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items);

protected:
    double contentHeight(double) const override { return 44.0; }

private:
    std::vector<std::shared_ptr<BarButtonItem>> items_;
};

} // namespace platform
