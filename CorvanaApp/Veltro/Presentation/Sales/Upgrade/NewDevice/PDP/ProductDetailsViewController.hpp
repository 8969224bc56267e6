#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ProductDetailsPresenter;

// The screen of the new-device product page (storyboard "ProductDetails").
class ProductDetailsViewController : public PDPBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "ProductDetails";

    ProductDetailsViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ProductDetailsViewController> makeScene();
    // The storyboard and the nibs the page loads by name.
    static void registerScene();

    std::shared_ptr<ProductDetailsPresenter> presenter() const;

    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

protected:
    std::shared_ptr<AppBasePresenter> pagePresenter() const override;
};

} // namespace veltro
