#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"
#include "Platform/UI/ScrollView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class ImageView;
class PageControl;
class StackView;
}

namespace veltro {

// The device's pictures one per page (storyboard "DeviceCarousel"): a paged
// scroller, its dots (a ring each, the current one filled) and a close
// button. The product page sets the pictures' content paths and presents
// it; the pages are laid out each time the screen appears.
class DeviceCarouselViewController : public SalesBaseViewController, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kStoryboard = "DeviceCarousel";
    static constexpr double kPageHeight = 420.0;

    // The storyboard's scene: the scroller, the dots and the close button.
    static std::shared_ptr<DeviceCarouselViewController> makeScene();

    const std::vector<std::string>& imageURLs() const { return imageURLs_; }
    void setImageURLs(std::vector<std::string> urls) { imageURLs_ = std::move(urls); }

    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_.lock(); }
    std::shared_ptr<platform::PageControl> pageController() const { return pageController_.lock(); }
    std::shared_ptr<platform::Button> closeButton() const { return closeButton_.lock(); }
    // The picture views in page order.
    const std::vector<std::shared_ptr<platform::ImageView>>& pictures() const { return pictures_; }

    void viewDidAppear(bool animated) override;
    // Closes the gallery.
    void closeButtonClicked();
    // Turns to the page the dots now show.
    void changedPage();
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    bool isKindOf(std::string_view className) const override;

    // The gallery's set-up, run at every appearance; each step may run again
    // (the pictures are laid out anew, never added twice).
    void setupView();
    void setupPageController();
    void setPageDotColor();
    void setupScrollView();
    void addImagesToScrollView();

private:
    // The width of one page: the scroller's, or the screen's until it has one.
    double pageWidth() const;

    std::vector<std::string> imageURLs_;
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::PageControl> pageController_;
    std::weak_ptr<platform::Button> closeButton_;
    std::shared_ptr<platform::StackView> pages_;
    std::vector<std::shared_ptr<platform::ImageView>> pictures_;
};

} // namespace veltro
