#pragma once

#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Button;
class ImageView;
class StackView;
} // namespace platform

namespace veltro {

class ExpandedCollectionView;
class PlanFeatureGrid;

// The card of one plan offer on the plan wall (nib "PlanView"): the plan's
// name, its monthly price, the bundle extra of an add-on service, a grid of
// features and a details button. Its border shows whether it is the picked
// plan; the whole card is the tap target. Layout is code: the nib's
// constraint outlets (`bottomDividerToCollectionViewSpacing`,
// `collectionViewToDividerSpacing`), the separate divider lines inside the
// divider views (`topDivider`, `centerDivider`: each divider view is drawn as
// its line here) and the collection's flow layout
// (`featuresCollectionViewLayout`) are the card's own column and its feature
// grid (PlanFeatureGrid), which holds the features the card shows and sizes
// their items, in place of the card's two feature lists and its collection
// data source; `hasServices` is set by the set-up operations alone.
class PlanView : public platform::View {
public:
    static constexpr const char* kNibName = "PlanView";
    static constexpr double kPickedBorderWidth = 1.5;
    static constexpr double kBorderWidth = 1.0;

    PlanView();
    static void registerNib();

    // --- Outlets ---
    std::shared_ptr<ExpandedCollectionView> featuresCollectionView() const { return featuresCollectionView_; }
    std::shared_ptr<platform::View> planView() const { return planView_; }
    std::shared_ptr<platform::View> topDividerView() const { return topDividerView_; }
    std::shared_ptr<platform::View> centerDividerView() const { return centerDividerView_; }
    std::shared_ptr<platform::View> bottomDividerView() const { return bottomDividerView_; }
    std::shared_ptr<ornamentable::StyledLabel> planname() const { return planname_; }
    std::shared_ptr<ornamentable::StyledLabel> planPrice() const { return planPrice_; }
    std::shared_ptr<ornamentable::StyledLabel> bundledExtrasTitle() const { return bundledExtrasTitle_; }
    std::shared_ptr<platform::ImageView> bundledExtrasImage() const { return bundledExtrasImage_; }
    std::shared_ptr<platform::Button> detailsButton() const { return detailsButton_; }
    const PlanFeatureGrid& features() const { return *features_; }

    // --- What the wall reads and writes ---
    std::optional<std::string> planSOCSKU;
    // None on the card of a plan without add-on.
    std::optional<std::string> serviceSOCSKU;
    // What the details button does.
    std::function<void()> detailsClickedBlock;
    bool hasServices() const { return hasServices_; }
    bool isCurrentSelectedPlan() const { return isCurrentSelectedPlan_; }
    // Stores the state and draws the border for it (also for an unchanged value).
    void setIsCurrentSelectedPlan(bool selected);

    // The card of a plan-and-add-on offer; the service content may be missing.
    void setDataWithAddons(const rizirara::SalesPlansEntity::PlanWithAddon& planEntity,
                           const std::optional<rizirara::ServiceContentEntity::ServiceContentDetails>& serviceEntity,
                           bool hasServices);
    // The card of a plan offered without add-ons, with the plan's content.
    void setDatWithoutAddons(const rizirara::SalesPlansEntity::Plan& planEntity,
                             const rizirara::SalesPlansContentEntity::PlansContentDetails& plansContentEntity,
                             bool hasPlanIcons, bool hasServices);

    void awakeFromNib() override;
    // Runs detailsClickedBlock when there is one. The details button runs it
    // through a closure; no action is looked up by its name here.
    void detailsClciked();

    // The card's static look; run once when the nib wakes.
    void decorateView();
    // The border for the current selection state.
    void updateBorderColor();
    void hideBundleView();
    void hideBundledExtrasView();

private:
    void setNameAndPrice(const std::string& name, double base, double final);

    std::shared_ptr<ExpandedCollectionView> featuresCollectionView_;
    std::shared_ptr<platform::View> planView_;
    std::shared_ptr<platform::StackView> column_;
    std::shared_ptr<platform::View> topDividerView_;
    std::shared_ptr<platform::View> centerDividerView_;
    std::shared_ptr<platform::View> bottomDividerView_;
    std::shared_ptr<ornamentable::StyledLabel> planname_;
    std::shared_ptr<ornamentable::StyledLabel> planPrice_;
    std::shared_ptr<ornamentable::StyledLabel> bundledExtrasTitle_;
    std::shared_ptr<platform::ImageView> bundledExtrasImage_;
    std::shared_ptr<platform::Button> detailsButton_;
    std::shared_ptr<PlanFeatureGrid> features_;
    bool hasServices_ = false;
    bool isCurrentSelectedPlan_ = false;
};

} // namespace veltro
