#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Base/PlansAndServices.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class GestureRecognizer;
class StackView;
class View;
} // namespace platform
namespace veltroui {
class PlansAndServicesViewManager;
}

namespace veltro {

class PlansAndServicesViewController;

// Loads the current line's plan and services on every appearance of its
// screen, lays them out under the line selector, and opens the line list when
// the selector is tapped; a failed load shows its error and leaves the screen.
class PlansAndServicesPresenter : public AppBasePresenter,
                                  public veltroui::PlansAndServices,
                                  public veltroui::SubscriberSelectorDelegate {
public:
    std::shared_ptr<PlansAndServicesViewController> viewController() const;
    // Made on first use, then kept.
    std::shared_ptr<veltroui::PlansAndServicesViewManager> viewManager();
    void setViewManager(std::shared_ptr<veltroui::PlansAndServicesViewManager> manager) {
        viewManager_ = std::move(manager);
    }

    // Loads, and wires the line selector already made.
    void presentScene() override;
    // Listens to the selector and has a tap on it open the line list; the tap
    // is attached once however often the selector is handed over.
    void didCreateSelector(const std::shared_ptr<veltroui::SubscriberSelectTableViewCell>& selector) override;
    // Pushes the line list over the screen.
    virtual void showSubscribersList();
    // The current line's plan and services, else the stored error, else nothing.
    void showPlansAndServices() override;
    void displayError(const std::shared_ptr<ErrorEntity>& error) override;
    void indicatePlansLoading(std::function<void()> work) override;
    void indicateNotLoading(std::function<void()> completion) override;
    // The selector could not load the line: only the session and maintenance
    // handling show; the rest is logged and reported.
    void subscriberSelectorFailed(const std::shared_ptr<ErrorEntity>& error) override;

    // --- The loaded data ---
    std::optional<PlanList> planEntityList() const override { return planEntityList_; }
    void setPlanEntityList(std::optional<PlanList> plans) override { planEntityList_ = std::move(plans); }
    std::shared_ptr<rizirara::ServicesEntity> serviecsEntity() const override { return serviecsEntity_; }
    void setServiecsEntity(std::shared_ptr<rizirara::ServicesEntity> services) override {
        serviecsEntity_ = std::move(services);
    }
    std::shared_ptr<ErrorEntity> errorEntity() const override { return errorEntity_; }
    void setErrorEntity(std::shared_ptr<ErrorEntity> error) override { errorEntity_ = std::move(error); }
    std::shared_ptr<platform::StackView> stackView() const override;
    veltroui::LoadGeneration& plansLoadGeneration() override { return loadGeneration(); }
    std::weak_ptr<veltroui::PlansAndServices> plansAndServicesWeak() override;

    // --- Analytics ---
    virtual void reportMDNSelectAnalytics();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::optional<PlanList> planEntityList_;
    std::shared_ptr<rizirara::ServicesEntity> serviecsEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<veltroui::PlansAndServicesViewManager> viewManager_;
    // The tap attached to the selector, and the view it sits on.
    std::weak_ptr<platform::GestureRecognizer> selectorTap_;
};

} // namespace veltro
