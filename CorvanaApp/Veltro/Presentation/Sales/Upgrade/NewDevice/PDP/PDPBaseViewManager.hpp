#pragma once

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
    virtual ~PDPBaseViewManager() = default;

    const std::shared_ptr<veltroui::CardView>& deviceDetailsCard() const { return deviceDetailsCard_; }
    void setDeviceDetailsCard(std::shared_ptr<veltroui::CardView> card) { deviceDetailsCard_ = std::move(card); }


private:
    std::shared_ptr<veltroui::CardView> deviceDetailsCard_;
};

} // namespace veltro
