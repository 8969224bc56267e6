#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewModel.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class StackView;
class TextView;
} // namespace platform
namespace veltroui {
class ListRowTableViewCell10;
}

namespace veltro {

class PlanDetailsPresenter;

// Lays out the plan-details page once: one card with the plan's name and
// price, the add-on's bundle extra, the feature grid, the feature text and
// the plan's offers (their texts escaped into the list, each link naming the
// offer's position), and Continue in the bottom bar. Fixed texts come from
// the device pages' content. The price text (getPriceText) is made by
// PlanPriceText, which the plan wall's cards share, rather than by a
// copy in this builder.
class PlandetailsViewModelBuilder {
public:
    PlandetailsViewModelBuilder(std::weak_ptr<PlanDetailsPresenter> presenter, PlanDetailsViewModel planDetailsViewModel);

    void build();
    // Held weakly: the presenter makes the builder and drops it after build().
    std::shared_ptr<PlanDetailsPresenter> presenter() const { return presenter_.lock(); }

    // The rows of the card. Storing a row styles it at once (its text, black
    // on white); storing none only empties the field.
    std::shared_ptr<veltroui::ListRowTableViewCell10> planNameLabel() const { return planNameLabel_; }
    void setPlanNameLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row);
    // Scrolling off, not editable, its links answered by the presenter.
    std::shared_ptr<platform::TextView> offersTextView() const { return offersTextView_; }
    void setOffersTextView(std::shared_ptr<platform::TextView> textView);
    std::shared_ptr<veltroui::ListRowTableViewCell10> featuresTitleLabel() const { return featuresTitleLabel_; }
    void setFeaturesTitleLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row);
    std::shared_ptr<veltroui::ListRowTableViewCell10> offersTitleLabel() const { return offersTitleLabel_; }
    void setOffersTitleLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row);
    std::shared_ptr<veltroui::ListRowTableViewCell10> bundledExtrasLabel() const { return bundledExtrasLabel_; }
    void setBundledExtrasLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row);
    std::shared_ptr<veltroui::ListRowTableViewCell10> planPriceLabel() const { return planPriceLabel_; }
    void setPlanPriceLabel(std::shared_ptr<veltroui::ListRowTableViewCell10> row);

private:
    void addCollectionView(platform::StackView& stackView);
    void addFeaturesText(platform::StackView& stackView);
    void addOffersText(platform::StackView& stackView);
    // The price before discounts struck out before the price after them
    // whenever the two differ, then the content's addendum.
    platform::AttributedString getPriceText(double base, double final) const;
    std::shared_ptr<platform::ImageView> addImageView(const std::string& imagePath);
    void addContinueButton();

    std::weak_ptr<PlanDetailsPresenter> presenter_;
    PlanDetailsViewModel planDetailsViewModel_;
    std::weak_ptr<platform::StackView> mainStackView_;
    std::shared_ptr<veltroui::ListRowTableViewCell10> planNameLabel_;
    std::shared_ptr<platform::TextView> offersTextView_;
    std::shared_ptr<veltroui::ListRowTableViewCell10> featuresTitleLabel_;
    std::shared_ptr<veltroui::ListRowTableViewCell10> offersTitleLabel_;
    std::shared_ptr<veltroui::ListRowTableViewCell10> bundledExtrasLabel_;
    std::shared_ptr<veltroui::ListRowTableViewCell10> planPriceLabel_;
};

} // namespace veltro
