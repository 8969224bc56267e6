#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <string>

namespace veltro {

class PreviousPlanUsageViewController;

// Loads the lines of the account, then the usage of the current line, and
// hands the page of plan periods to the screen. A failure of either load is
// shown and closes the screen, and the page is reported with the error.
// Answers that arrive once the presenter is gone change nothing.
class PreviousPlanPresenter : public AppBasePresenter {
public:
    void presentScene() override;
    virtual void getUsage();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

    std::shared_ptr<PreviousPlanUsageViewController> viewController() const;

private:
    void loadFailed(LoadPass pass, const std::shared_ptr<ErrorEntity>& error);
};

} // namespace veltro
