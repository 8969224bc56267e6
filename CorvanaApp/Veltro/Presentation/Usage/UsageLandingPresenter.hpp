#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class SubscriberEntity;
class UsageEntity;
} // namespace rizirara

namespace veltro {

class UsageLandingViewController;

// The presenter of the Usage tab. Each appearance loads the current line's
// usage, the account's lines and the tab's action list at once, in one load
// pass of the base; once all three answered the page builder lays out the
// page. A failed usage or lines load shows the landing refresh view; a failed
// action list only leaves its rows out. Row taps run the row's action.
class UsageLandingPresenter : public BaseLandingPresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<UsageLandingViewController> viewController() const;

    void presentScene() override;
    // Registers the line selector's cell on the screen's table.
    void setupCells();
    void registerCell(const std::string& nibName, const std::string& reuseID);
    // Runs the row's action; the line selector's tap is also reported.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A row is answered when the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;

    // --- Analytics ---
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportMDNSelectAnalytics();
    // The two page reports are virtual: the page builder's tests count which of
    // the two a build reports through a presenter that overrides them; nothing
    // in the program does.
    virtual void reportAnalyticsForSharedUsage();
    virtual void reportAnalytics();

    // --- What the last load brought ---
    // Read-only outside, with no setters: they are cleared at
    // the start of each load and filled only by its answers, so the page is
    // always built from one load; a value set from outside would mix two.
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections() const {
        return actionListSections_;
    }
    const std::optional<std::vector<std::shared_ptr<rizirara::SubscriberEntity>>>& subscribers() const {
        return subscribers_;
    }
    const std::shared_ptr<rizirara::UsageEntity>& usageEntity() const { return usageEntity_; }
    const std::shared_ptr<ErrorEntity>& subscriberError() const { return subscriberError_; }
    const std::shared_ptr<ErrorEntity>& usageError() const { return usageError_; }

private:
    std::shared_ptr<UsageLandingPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    void reset();
    void callApi();
    void callUsageApi(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void callSubscribersApi(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getActionList(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // The failure of one of the page's loads: kept in `slot` (none: not kept) and reported.
    rizirara::FailureBlock failureOf(LoadPass pass, std::function<void()> leave,
                                     std::shared_ptr<ErrorEntity> UsageLandingPresenter::*slot);
    void pageLoaded(LoadPass pass);

    std::vector<rizirara::ActionListEntity::Tab::Section> actionListSections_;
    std::optional<std::vector<std::shared_ptr<rizirara::SubscriberEntity>>> subscribers_;
    std::shared_ptr<rizirara::UsageEntity> usageEntity_;
    std::shared_ptr<ErrorEntity> subscriberError_;
    std::shared_ptr<ErrorEntity> usageError_;
};

} // namespace veltro
