#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>

namespace veltro {

class SpanishInvoiceViewController;

// Loads the paperless settings on every appearance (only to title the
// screen) and shows the disclaimer with its two buttons.
class SpanishInvoicePresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<SpanishInvoiceViewController> viewController() const;

    void presentScene() override;
    // Rows other than the buttons go to the action handler.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A row is answered when the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
};

} // namespace veltro
