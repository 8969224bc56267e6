#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class QVProductDetailsPresenter;

// The screen of the reservation product page (storyboard "QVProductDetails").
class QVProductDetailsViewController : public PDPBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "QVProductDetails";

    QVProductDetailsViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<QVProductDetailsViewController> makeScene();
    static void registerScene();

    std::shared_ptr<QVProductDetailsPresenter> presenter() const;

    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

protected:
    std::shared_ptr<AppBasePresenter> pagePresenter() const override;
};

} // namespace veltro
