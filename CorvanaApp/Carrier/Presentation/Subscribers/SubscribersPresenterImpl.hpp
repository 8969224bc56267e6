#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro {

class SubscribersViewController;

// Loads the account's lines for the line switcher and makes the picked one current.
//
// It adopts none of the kit's presenter protocols: displayError,
// indicateLoading and selectedItem are its own members, as its screen
// reaches it by its class and nothing holds a presenter by those protocols;
// the kit's presenter base, BasePresenter, stands for the second.
class SubscribersPresenterImpl : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<SubscribersViewController> viewController() const;

    void presentScene() override;
    // Loads the lines: build() with them, or displayError().
    virtual void getSubscribers();
    virtual void build(const rizirara::SubscriberEntityList& subscribers);
    // Shows the error (the switcher closes after it) and reports it.
    virtual void displayError(const std::shared_ptr<ErrorEntity>& error);
    // The loading indicator, then the work.
    virtual void indicateLoading(std::function<void()> completion);
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Only a line's row is answered: it becomes the current line.
    bool answers(const veltroui::ListRowItem& item) const override;
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    using AppBasePresenter::indicateLoading;
};

} // namespace veltro
