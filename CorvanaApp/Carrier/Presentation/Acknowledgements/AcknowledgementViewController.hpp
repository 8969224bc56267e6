#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class TextView;
}

namespace veltro {

class AcknowledgementPresenter;

// The acknowledgements page (storyboard "Acknowledgement"): one styled text
// listing the libraries the application uses with their links and licences.
class AcknowledgementViewController : public AppBaseViewController {
public:
    // The storyboard's scene: the page with its presenter and its text view.
    static std::shared_ptr<AcknowledgementViewController> makeScene();

    std::shared_ptr<platform::TextView> textview() const { return textview_.lock(); }
    std::shared_ptr<AcknowledgementPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    // No memory-warning handler: the desktop sends no such warning, and the
    // page would only pass it on to the base.

private:
    std::weak_ptr<platform::TextView> textview_;
};

} // namespace veltro
