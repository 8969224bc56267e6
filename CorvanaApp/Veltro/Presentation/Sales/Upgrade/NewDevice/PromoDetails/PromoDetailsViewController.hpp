#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"
#include "Platform/UI/StackView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class ListRowTableViewManager;
class PromoDetailsPresenter;

// The deals of the device on the product page (storyboard "PromoDetails"):
// one section per promotion and an "OK" button; the presenter reads the item
// from the shopping session.
class PromoDetailsViewController : public SalesListRowViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "PromoDetails";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<PromoDetailsViewController> makeScene();

    std::shared_ptr<PromoDetailsPresenter> promoDetailsPresenter() const;
    std::shared_ptr<ListRowTableViewManager> promoDetailsTableViewManager() const;
    // Shows the sections; nothing without the screen's table manager.
    virtual void displayInfo(const std::vector<veltroui::ListRowSection>& sections);

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::StackView> bottomArea_ = std::make_shared<platform::StackView>();
};

} // namespace veltro
