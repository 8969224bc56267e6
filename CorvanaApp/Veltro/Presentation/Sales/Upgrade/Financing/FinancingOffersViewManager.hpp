#pragma once

#include <memory>
#include <vector>

#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOffersEntity.hpp"

namespace platform {
class StackView;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class FinancingOffersPresenter;

// Lays out the financing-offers screen from its presenter's data: the header,
// the section title, one selectable card per offer in the server's order (the
// first with the recommended badge; the chosen one drawn selected; each with
// its information icon) and the continue row in the bottom area. Every tap
// goes back to the presenter; nothing is sent from here.
class FinancingOffersViewManager {
public:
    explicit FinancingOffersViewManager(const std::shared_ptr<FinancingOffersPresenter>& presenter);

    // The whole screen again: an empty content stack, a fresh bottom area.
    // Without a screen or without offers the content stays empty and the
    // bottom area is left alone.
    void build();

    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& continueButton() const { return continueButton_; }
    // Titles, disables and wires the row's button, and hands it to the presenter.
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);

private:
    void createFinancingOffersViews(const std::vector<rizirara::FinancingOffersEntity::CartOfferDetails::Offer>& offers);

    // The presenter owns this builder.
    std::weak_ptr<FinancingOffersPresenter> presenter_;
    std::weak_ptr<platform::StackView> mainStackview_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
