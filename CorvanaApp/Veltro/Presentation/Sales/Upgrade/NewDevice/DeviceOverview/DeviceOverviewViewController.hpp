#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"
#include "Platform/UI/StackView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class DeviceOverviewPresenter;
class ListRowTableViewManager;

// One section of a device's description in full (storyboard
// "DeviceOverview"): the product page sets the device's item and product and
// the tapped section before it pushes the screen; the presenter loads and
// builds the rows.
class DeviceOverviewViewController : public SalesListRowViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "DeviceOverview";
    // The sections of the device page's overview card.
    enum class SectionName { specs, overview, reviews, whatsInTheBox };

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<DeviceOverviewViewController> makeScene();

    // The item whose device content is shown.
    const std::optional<std::string>& ensembleId() const { return ensembleId_; }
    void setEnsembleId(std::optional<std::string> id) { ensembleId_ = std::move(id); }
    // The product (storage variant) whose texts are shown.
    const std::optional<std::string>& productId() const { return productId_; }
    void setProductId(std::optional<std::string> id) { productId_ = std::move(id); }
    const std::optional<SectionName>& sectionName() const { return sectionName_; }
    void setSectionName(std::optional<SectionName> section) { sectionName_ = section; }

    std::shared_ptr<DeviceOverviewPresenter> deviceOverviewPresenter() const;
    // Nothing reads it yet: the presenter shows its sections through the
    // list-row base (displayActionListRow), not through this manager.
    std::shared_ptr<ListRowTableViewManager> deviceOverviewTableViewManager() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::StackView> bottomArea_ = std::make_shared<platform::StackView>();
    std::optional<std::string> ensembleId_;
    std::optional<std::string> productId_;
    std::optional<SectionName> sectionName_;
};

} // namespace veltro
