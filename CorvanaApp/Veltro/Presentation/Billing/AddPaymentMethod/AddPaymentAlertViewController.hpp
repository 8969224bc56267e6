#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltroui {
struct ListRowSection;
}

namespace veltro {

class AddPaymentAlertPresenter;

// The help page over a payment form: where a card's security code is
// ("CREDITCARD") or where a cheque shows the routing and account numbers
// ("CHECKINGS"), then an OK button back to the form. The first screen of the
// storyboard "AddPaymentAlert"; the opener sets accountType before the push.
class AddPaymentAlertViewController : public ListRowViewController {
public:
    static std::shared_ptr<AddPaymentAlertViewController> makeScene();

    std::shared_ptr<AddPaymentAlertPresenter> alertPresenter() const;
    // The page's table manager; none when the scene has another.
    std::shared_ptr<ListRowTableViewManager> alertTableViewManager() const { return tableViewManager(); }
    std::optional<std::string> accountType;

    std::optional<std::string> navigationTitle() override;
    // The rows are built (and the page reported) each time the page comes on screen.
    void viewDidAppear(bool animated) override;
    void displayInfo(const std::vector<veltroui::ListRowSection>& sections);
};

} // namespace veltro
