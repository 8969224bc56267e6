#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class IssueConfirmationInteractor;
}

namespace veltro {

class ZidizadeExperienceConfirmationViewController;

// Builds the confirmation's rows once, loads the self-help links, and
// answers OK (all tabs anew, the Support tab selected, business chat when
// the report came from it) and the rows' taps.
class ZidizadeExperienceConfirmationPresenter : public AppBasePresenter,
                                                public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* kOkButtonId = "REPORT_ISSUE_CONFIRMED_OK";

    ZidizadeExperienceConfirmationPresenter();

    std::shared_ptr<ZidizadeExperienceConfirmationViewController> viewController() const;
    // A getter alone, no setter: the interactor is made with the presenter and
    // holds nothing a replacement would change.
    const std::shared_ptr<rizirara::IssueConfirmationInteractor>& issueConfirmationIntercator() const {
        return issueConfirmationIntercator_;
    }

    void presentScene() override;
    virtual void getActionListItem(const std::vector<std::shared_ptr<veltroui::ListRowItem>>& listRowItems);
    virtual void okTapped();
    virtual void openBusinessChat();
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A row is answered when the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;
    void reportAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::shared_ptr<rizirara::IssueConfirmationInteractor> issueConfirmationIntercator_;
};

} // namespace veltro
