#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>

namespace veltro {

class EBillNewEmailDelegate;
class EBillOptionsDelegate;
class EBillOptionsViewController;

// Loads the account's paperless settings and then its lines on every
// appearance, lists them as delivery targets, hands a tapped target to the
// delegate and closes; "new e-mail" puts the new-address form in its place.
class EBillOptionsPresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<EBillOptionsViewController> viewController() const;

    // Both held weakly.
    std::shared_ptr<EBillOptionsDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<EBillOptionsDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<EBillNewEmailDelegate> newEmailDelegate() const { return newEmailDelegate_.lock(); }
    void setNewEmailDelegate(const std::shared_ptr<EBillNewEmailDelegate>& delegate) { newEmailDelegate_ = delegate; }

    void presentScene() override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The e-mail, phone and new e-mail rows are answered here, any other row
    // when the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    void loadFailed(LoadPass pass, const std::shared_ptr<ErrorEntity>& error);

    std::weak_ptr<EBillOptionsDelegate> delegate_;
    std::weak_ptr<EBillNewEmailDelegate> newEmailDelegate_;
};

} // namespace veltro
