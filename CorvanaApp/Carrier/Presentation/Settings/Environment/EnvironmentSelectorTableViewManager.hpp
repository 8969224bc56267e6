#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>

namespace veltro {

class EnvironmentSelectorPresenterDelegate;

// The environment list: the "Change Environment" row's button is a primary
// button that asks the delegate for the picker.
class EnvironmentSelectorTableViewManager : public ListRowTableViewManager {
public:
    std::shared_ptr<EnvironmentSelectorPresenterDelegate> environmentSelectorPresenterDelegate() const {
        return delegate_.lock();
    }
    // Held weakly: the page holds its presenter.
    void setEnvironmentSelectorPresenterDelegate(const std::shared_ptr<EnvironmentSelectorPresenterDelegate>& delegate) {
        delegate_ = delegate;
    }

    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::weak_ptr<EnvironmentSelectorPresenterDelegate> delegate_;
};

} // namespace veltro
