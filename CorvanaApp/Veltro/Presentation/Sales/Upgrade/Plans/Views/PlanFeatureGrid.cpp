/*
 * Feeds a collection view with icon-and-title cells for a plan's features. Two overloads bring
 * different sources to one feature list, and the data source methods then read the features held
 * by the grid, so cells need not know where a feature came from.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanFeatureGrid.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/FeatureCollectionCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"

namespace veltro {

// Null icons are dropped, so the list can be shorter than the input: three icons with a null in
// the middle give two features, in their original order.
std::vector<PlanFeatureGrid::Feature> PlanFeatureGrid::features(const std::vector<std::shared_ptr<PlanIcon>>& icons) {
    std::vector<Feature> list;
    for (const auto& icon : icons) {
        if (icon) list.push_back({icon->title, icon->imagePath});
    }
    return list;
}

std::vector<PlanFeatureGrid::Feature> PlanFeatureGrid::features(const std::vector<BasicBullet>& bullets) {
    std::vector<Feature> list;
    for (const auto& bullet : bullets) list.push_back({bullet.serviceIconTitle, bullet.serviceIconImagePath});
    return list;
}

int PlanFeatureGrid::numberOfItemsInSection(platform::CollectionView&, int) {
    return static_cast<int>(features_.size());
}

std::shared_ptr<platform::CollectionViewCell> PlanFeatureGrid::cellForItemAt(platform::CollectionView& view,
                                                                             const platform::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<FeatureCollectionCell>(
        view.dequeueReusableCell(FeatureCollectionCell::kReuseIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.item());
    // The sign is tested on the original index, since a negative one turns into a huge value in
    // the cast. With three features, items 0 to 2 are filled and item 3 gets a plain empty cell,
    // as does a dequeued cell of another type.
    if (!cell || indexPath.item() < 0 || row >= features_.size()) {
        return std::make_shared<platform::CollectionViewCell>();
    }
    const auto& feature = features_[row];
    cell->titleLabel()->setAttributedText(
        StyledText::getAttributedText(feature.title, ornamentable::FontStyle::SectionTitle));
    ImageViewExtensions::downloadImage(*cell->iconImage(), AemEndPoint::image(feature.imagePath).endpointString(),
                                       std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    return cell;
}

} // namespace veltro
