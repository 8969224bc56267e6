#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"

#include <memory>
#include <string>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace veltroui {
class CardView;
}

namespace veltro {

class IdentifiedViewTapGestureRecognizer;
class PDPBasePresenter;

// What the product pages' layouts share: the card around the device's
// details, and the device-overview rows (overview, key features, what's in
// the box), each a titled row with an arrow whose tap goes to the presenter
// with the row's section.
class PDPBaseViewManager {
public:
    using SectionName = DeviceOverviewViewController::SectionName;
    using RowAction = void (PDPBasePresenter::*)(const IdentifiedViewTapGestureRecognizer&);

    static constexpr const char* kRowArrowImage = "CTA-Arrow";

    virtual ~PDPBaseViewManager() = default;

    const std::shared_ptr<veltroui::CardView>& deviceDetailsCard() const { return deviceDetailsCard_; }
    void setDeviceDetailsCard(std::shared_ptr<veltroui::CardView> card) { deviceDetailsCard_ = std::move(card); }

    // The three overview rows, each followed by a divider, appended to the stack.
    virtual void buildDeviceOverviewSection(const std::shared_ptr<PDPBasePresenter>& presenter,
                                            const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
                                            platform::StackView& stackView, RowAction action);
    // One overview row; nothing when its cell does not load.
    virtual std::shared_ptr<platform::View> createExtraDetailsView(const std::shared_ptr<PDPBasePresenter>& presenter,
                                                                   const std::string& title, SectionName viewID,
                                                                   RowAction action);

private:
    std::shared_ptr<veltroui::CardView> deviceDetailsCard_;
};

} // namespace veltro
