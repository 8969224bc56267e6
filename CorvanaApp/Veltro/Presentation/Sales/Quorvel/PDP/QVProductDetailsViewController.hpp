#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class QVProductDetailsPresenter;

// The reservation product page (storyboard "QVProductDetails"): a scrolled
// content stack that the presenter's layout fills, above the base's bottom
// button area. The presenter starts once the view has loaded; which device
// the page shows comes from the shopping session.
class QVProductDetailsViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "QVProductDetails";

    QVProductDetailsViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<QVProductDetailsViewController> makeScene();
    static void registerScene();

    std::shared_ptr<QVProductDetailsPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
