#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class SegmentedControl;
class StackView;
} // namespace platform

namespace veltro {

class CartDetailsPresenter;

// The cart details page (storyboard "CartDetails"): the upper block (totals
// and, for a cart that must carry a financing offer, its disclaimer), a
// switch of three segments (due monthly, due today, first bill) and the
// section of the selected segment, scrolled above the base's bottom button
// area. Its opener sets the mode (and, for an offer, the offer's id) before
// pushing it. Every appearance and every segment change loads and builds the
// page again; the segment control holds the selection.
class CartDetailsViewController : public SalesBaseViewController, public CartDetailsInputs {
public:
    static constexpr const char* kStoryboard = "CartDetails";
    static constexpr const char* kMessageViewNib = "MessageView";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<CartDetailsViewController> makeScene();
    // The storyboard and the nibs the page loads by name.
    static void registerScene();

    std::shared_ptr<CartDetailsPresenter> presenter() const;

    DetailsType detailType() const { return detailType_; }
    void setDetailType(DetailsType type) override { detailType_ = type; }
    const std::optional<std::string>& financingOfferID() const { return financingOfferID_; }
    void setFinancingOfferID(std::optional<std::string> offerID) override { financingOfferID_ = std::move(offerID); }

    std::shared_ptr<platform::SegmentedControl> segmentControl() const { return segmentControl_.lock(); }
    void setSegmentControl(const std::shared_ptr<platform::SegmentedControl>& control) { segmentControl_ = control; }
    std::shared_ptr<platform::StackView> topStackView() const { return topStackView_.lock(); }
    void setTopStackView(const std::shared_ptr<platform::StackView>& stackView) { topStackView_ = stackView; }
    std::shared_ptr<platform::StackView> contentStackView() const { return contentStackView_.lock(); }
    void setContentStackView(const std::shared_ptr<platform::StackView>& stackView) { contentStackView_ = stackView; }

    // The title of the mode, set once when the view loads.
    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // The segment control's action: the page again, with the selected section.
    void segmentChanged();
    bool isKindOf(std::string_view className) const override;

private:
    DetailsType detailType_ = DetailsType::cart;
    std::optional<std::string> financingOfferID_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    // The outlets; the scrolled page holds them.
    std::weak_ptr<platform::SegmentedControl> segmentControl_;
    std::weak_ptr<platform::StackView> topStackView_;
    std::weak_ptr<platform::StackView> contentStackView_;
};

} // namespace veltro
