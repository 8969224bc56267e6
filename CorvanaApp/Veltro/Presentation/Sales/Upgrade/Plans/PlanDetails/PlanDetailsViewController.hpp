#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewModel.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class PlanDetailsPresenter;

// The details of one plan offer (storyboard "PlanDetails"), opened by the
// plan wall with the offer's record, its plan and its add-on service set
// before the view loads. The page is built once.
class PlanDetailsViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "PlanDetails";

    PlanDetailsViewController();
    static std::shared_ptr<PlanDetailsViewController> makeScene();
    static void registerScene();

    std::shared_ptr<PlanDetailsPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    void setStackView(const std::shared_ptr<platform::StackView>& stackView) { stackView_ = stackView; }

    const std::optional<rizirara::SalesPlansEntity::Plan>& plan() const { return plan_; }
    void setPlan(std::optional<rizirara::SalesPlansEntity::Plan> plan) { plan_ = std::move(plan); }
    const std::optional<std::string>& serviceSOCSKU() const { return serviceSOCSKU_; }
    void setServiceSOCSKU(std::optional<std::string> service) { serviceSOCSKU_ = std::move(service); }
    // Turns true once a record of an add-on offer was stored; never back.
    bool isPlanWithAddon() const { return isPlanWithAddon_; }
    const std::optional<PlanDetailsViewModel>& planDetailsViewModel() const { return planDetailsViewModel_; }
    void setPlanDetailsViewModel(std::optional<PlanDetailsViewModel> record);

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::weak_ptr<platform::StackView> stackView_;
    std::optional<rizirara::SalesPlansEntity::Plan> plan_;
    std::optional<std::string> serviceSOCSKU_;
    bool isPlanWithAddon_ = false;
    std::optional<PlanDetailsViewModel> planDetailsViewModel_;
};

} // namespace veltro
