#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/UI/TextViewDelegate.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
}
namespace rizirara {
class NewDeviceContent;
}

namespace veltro {

class PlanDetailsViewController;
class PlanFeatureGrid;

// The plan-details page. It loads the device pages' texts (at once from the
// cache after the wall) and builds the page once that load answered or
// failed, with the loading indicator hidden; a failure is shown and closes
// the page. The feature grid shows the offer's features; an offer link shows
// the offer's description and legal text as plain text. Continue stores the
// plan and its add-on service in the shopping session and moves the flow on,
// once per tap; a plan without lines cannot be taken (an internal error).
class PlanDetailsPresenter : public SalesBasePresenter,
                             public SalesFlowCoordinator,
                             public platform::TextViewDelegate {
public:
    PlanDetailsPresenter();

    std::shared_ptr<PlanDetailsViewController> viewController() const;
    const std::shared_ptr<rizirara::NewDeviceContent>& aemContentEntity() const { return aemContentEntity_; }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }
    // The data source of the page's feature grid.
    std::shared_ptr<PlanFeatureGrid> featureGrid();
    bool isPageBuilt() const { return pageBuilt_; }

    void presentScene() override;
    virtual void continueClicked();
    // An offer link: the offer's texts in an alert; the link itself never opens.
    bool textViewShouldInteractWithURL(platform::TextView& textView, const std::string& link) override;

    void reportAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<PlanDetailsPresenter> self();
    std::string pageName() const;
    void buildPage();

    std::shared_ptr<platform::Button> continueButton_;
    std::shared_ptr<rizirara::NewDeviceContent> aemContentEntity_;
    std::shared_ptr<PlanFeatureGrid> featureGrid_;
    bool pageBuilt_ = false;
};

} // namespace veltro
