#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ShoppingIntentPresenter;

// The shopping intent (storyboard "ShoppingIntent"): the first screen of the
// upgrade flow, where the customer picks the line to upgrade or adds a line.
// Its loads run every time it appears, also on the way back to it.
class ShoppingIntentViewController : public SalesListRowViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "ShoppingIntent";
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<ShoppingIntentViewController> makeScene();

    std::shared_ptr<ShoppingIntentPresenter> presenter() const;

    // A tapped row goes to the presenter.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;
};

} // namespace veltro
