#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class WhatsNewViewController;

// Fills the what's-new page and leaves it on "Continue".
class WhatsNewPresenter : public AppBasePresenter {
public:
    std::shared_ptr<WhatsNewViewController> viewController() const;

    // The table's background goes clear, then the rows and the button are built.
    void presentScene() override;
    // The page has no navigation-bar icons.
    void addGlobalIcons() override {}
    // "Continue": the screen's completion block first, then the screen is dismissed.
    virtual void dissmissView();

private:
    void setBackground();
    void populateData();
};

} // namespace veltro
