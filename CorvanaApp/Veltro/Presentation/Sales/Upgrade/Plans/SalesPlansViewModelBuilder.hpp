#pragma once

#include <memory>

namespace platform {
class View;
}
namespace rizirara {
class SalesPlansEntity;
}

namespace veltro {

class SalesPlansPresenter;

// Lays out the plan wall: the header, the note on the account's shared plan,
// one card per plan-and-add-on offer and per plan offered alone (a plan
// already shared on the account first, under its own title), and Continue,
// disabled until a card is picked. A plan without lines, and a plan offered
// alone without content, get no card. The texts come from the device pages'
// content.
class SalesPlansViewModelBuilder {
public:
    SalesPlansViewModelBuilder(std::weak_ptr<SalesPlansPresenter> presenter,
                               std::shared_ptr<rizirara::SalesPlansEntity> plansEntity);

    // Empties the page and the bottom bar, then lays them out again.
    void build();
    // A plan of the answer is shared and already on the account.
    bool hasExistingPlans() const;
    // The note on the shared plan, made on first use and kept; none when its row does not load.
    std::shared_ptr<platform::View> sharedPlansDescriptionView();

private:
    void addContinueButton();

    std::weak_ptr<SalesPlansPresenter> presenter_;
    std::shared_ptr<rizirara::SalesPlansEntity> plansEntity_;
    std::shared_ptr<platform::View> sharedPlansDescriptionView_;
    bool descriptionMade_ = false;
};

} // namespace veltro
