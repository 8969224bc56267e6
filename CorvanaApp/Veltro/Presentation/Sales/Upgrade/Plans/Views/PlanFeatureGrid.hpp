#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltro {

// The cells of a plan's feature grid: one feature cell for each feature, its
// title in SectionTitle and its icon loaded from the content server over the
// small placeholder. The plan card and the plan-details page hand it the
// features they show.
class PlanFeatureGrid : public platform::CollectionViewDataSource {
public:
    struct Feature {
        std::string title;
        std::string imagePath;
    };
    using PlanIcon = rizirara::SalesPlansContentEntity::PlansContentDetails::PlanIcon;
    using BasicBullet = rizirara::ServiceContentEntity::ServiceContentDetails::BasicBullet;

    static std::vector<Feature> features(const std::vector<std::shared_ptr<PlanIcon>>& icons);
    static std::vector<Feature> features(const std::vector<BasicBullet>& bullets);

    const std::vector<Feature>& shown() const { return features_; }
    void setFeatures(std::vector<Feature> features) { features_ = std::move(features); }

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    // A cell of another class, or an index past the features, gives an empty plain cell.
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& view,
                                                                const platform::IndexPath& indexPath) override;

private:
    std::vector<Feature> features_;
};

} // namespace veltro
