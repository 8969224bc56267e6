#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"

#include <memory>

namespace platform {
class Button;
}

namespace veltro {

class ImportantDisclosureViewController;

// Builds the disclosure page from the content its screen was given (nothing
// without content) on every appearance; "OK" pops the screen. It writes nothing
// into the shopping session and reports nothing.
class ImportantDisclosurePresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    std::shared_ptr<ImportantDisclosureViewController> viewController() const;
    // The "OK" button of the latest build.
    std::shared_ptr<platform::Button> okayButton() const { return okayButton_; }
    void setOkayButton(std::shared_ptr<platform::Button> button) { okayButton_ = std::move(button); }

    void presentScene() override;
    void buildDisclosure();
    // Pops the screen.
    void okayBtnClicked();
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::Button> okayButton_;
};

} // namespace veltro
