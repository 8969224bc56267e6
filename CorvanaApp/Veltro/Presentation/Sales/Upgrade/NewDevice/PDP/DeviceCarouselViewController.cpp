/*
 * Shows a row of pictures in a paged scroller and keeps the dots below it in step. makeScene
 * builds the controls and wires their actions; the set-up steps then run whenever the screen
 * appears, reading the picture paths given beforehand. Control runs both ways: a swipe reaches
 * scrollViewDidScroll, which moves the dots, while a tap on the dots reaches changedPage, which
 * moves the scroller. Both directions rest on the scroller and the pages having the same width.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <cmath>

namespace veltro {

namespace {

constexpr platform::Color kDotGrey{0.33, 0.33, 0.33, 1.0};
constexpr double kDotScale = 1.25;

} // namespace

std::shared_ptr<DeviceCarouselViewController> DeviceCarouselViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<DeviceCarouselViewController>();
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(8);
    auto close = std::make_shared<platform::Button>();
    close->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.DeviceGalleryClose.Lbl", "close"));
    auto closeRow = std::make_shared<platform::StackView>();
    closeRow->setAxis(platform::StackView::Axis::vertical);
    closeRow->setAlignment(platform::StackView::Alignment::trailing);
    closeRow->setLayoutMargins({8, 16, 0, 16});
    closeRow->addArrangedSubview(close);
    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->setPagingEnabled(true);
    scroll->setFixedHeight(kPageHeight);
    auto dots = std::make_shared<platform::PageControl>();
    dots->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.DeviceGalleryPages.Lbl", "pictures"));
    column->addArrangedSubview(closeRow);
    column->addArrangedSubview(scroll);
    column->addArrangedSubview(dots);
    screen->view()->addSubview(column);
    // These three members are weak. The column and the screen's view own the controls, so the
    // controls must be in the view tree before the local pointers go out of scope; otherwise the
    // getters would return null and the set-up steps would skip their work.
    screen->scrollView_ = scroll;
    screen->pageController_ = dots;
    screen->closeButton_ = close;
    // The screen owns its view and so the button and the dots. A strong capture in their actions
    // would close a cycle and keep the screen alive after it is dismissed.
    std::weak_ptr<DeviceCarouselViewController> weak = screen;
    close->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto self = weak.lock()) self->closeButtonClicked();
    });
    dots->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto self = weak.lock()) self->changedPage();
    });
    return screen;
}

bool DeviceCarouselViewController::isKindOf(std::string_view className) const {
    return className == "DeviceCarouselViewController" || SalesBaseViewController::isKindOf(className);
}

void DeviceCarouselViewController::viewDidAppear(bool animated) {
    SalesBaseViewController::viewDidAppear(animated);
    UIUtil::hideNavigationBackButton(shared_from_this());
    // Reads the picture paths as they are now, so they must be set before the screen appears;
    // paths set later show at the next appearance.
    setupView();
}

void DeviceCarouselViewController::setupView() {
    setupPageController();
    if (auto close = closeButton()) close->setImage(platform::Image::named("close"));
    setupScrollView();
    addImagesToScrollView();
    view()->setBackgroundColor(veltroui::Colors::appWhiteColor());
}

void DeviceCarouselViewController::setupPageController() {
    auto dots = pageController();
    if (!dots) return;
    // The same list gives the dot count and the pages, so the two agree as long as both steps run
    // together. With a single picture the dots are hidden.
    dots->setNumberOfPages(static_cast<int>(imageURLs_.size()));
    dots->setHidesForSinglePage(true);
    dots->setBackgroundColor(platform::Color::clear());
    dots->setDotScale(kDotScale);
    setPageDotColor();
}

// Every dot a thin dark-grey ring, the current one filled dark grey.
void DeviceCarouselViewController::setPageDotColor() {
    auto dots = pageController();
    if (!dots) return;
    dots->setPageIndicatorTintColor(platform::Color::clear());
    dots->setCurrentPageIndicatorTintColor(kDotGrey);
    dots->setPageIndicatorBorderColor(kDotGrey);
}

// The scroller here has neither an autoresizing mask to turn off nor a
// content mode: its frame is set in code and it draws no picture of its own
// (its pages' pictures are fitted each in its own view).
void DeviceCarouselViewController::setupScrollView() {
    auto scroll = scrollView();
    if (!scroll) return;
    // shared_from_this gives a pointer to a base class, so a cast is needed to reach the type that
    // implements the delegate.
    scroll->setScrollDelegate(std::dynamic_pointer_cast<DeviceCarouselViewController>(shared_from_this()));
    scroll->setBackgroundColor(platform::Color::clear());
}

double DeviceCarouselViewController::pageWidth() const {
    auto scroll = scrollView();
    const double own = scroll ? scroll->frame().width : 0.0;
    // A missing scroller and one not laid out yet both come out as width 0 and take the screen's
    // width instead, so pages are not laid out with no width.
    return own > 0 ? own : platform::Screen::main()->bounds().width;
}

// One picture per page, side by side; the pages of an earlier appearance
// make way for the new ones, so a picture never shows twice.
void DeviceCarouselViewController::addImagesToScrollView() {
    auto scroll = scrollView();
    if (!scroll) return;
    // Has to happen before pages_ is replaced below: afterwards nothing here would point to the
    // old row, and its pictures would stay in the scroller beneath the new ones.
    if (pages_) pages_->removeFromSuperview();
    pictures_.clear();
    const double width = pageWidth();
    const double height = kPageHeight;
    // A scroller without a width gets the page width as its frame. scrollViewDidScroll divides by
    // the frame's width, so this makes it count in the same pages that are laid out here.
    if (scroll->frame().width <= 0) scroll->setFrame({0, 0, width, height});
    pages_ = std::make_shared<platform::StackView>();
    pages_->setAxis(platform::StackView::Axis::horizontal);
    pages_->setSpacing(0);
    for (std::size_t i = 0; i < imageURLs_.size(); ++i) {
        // Page i starts at i times the width: at a width of 390 the third picture (i = 2) starts
        // at 780.
        auto picture = std::make_shared<platform::ImageView>(
            platform::Rect{width * static_cast<double>(i), 0, width, height});
        // The stack view arranges its children by their sizes, so the fixed width and height keep
        // a page exactly one scroller wide, whatever the size of the downloaded picture.
        picture->setFixedWidth(width);
        picture->setFixedHeight(height);
        picture->setContentMode(platform::ImageView::ContentMode::scaleAspectFit);
        picture->setBackgroundColor(platform::Color::clear());
        ImageViewExtensions::downloadImage(*picture, AemEndPoint::image(imageURLs_[i]).endpointString(),
                                           getPlaceHolderImage());
        pages_->addArrangedSubview(picture);
        pictures_.push_back(picture);
    }
    pages_->setFrame({0, 0, width * static_cast<double>(imageURLs_.size()), height});
    scroll->addSubview(pages_);
    // The content size sets how far the scroller can go: three pictures at a width of 390 make
    // 1170, and an empty list makes 0, leaving nothing to page through.
    scroll->setContentSize({width * static_cast<double>(imageURLs_.size()), height});
}

void DeviceCarouselViewController::closeButtonClicked() { dismiss(true); }

void DeviceCarouselViewController::changedPage() {
    auto scroll = scrollView();
    auto dots = pageController();
    if (!scroll || !dots) return;
    // Uses pageWidth, as the layout does, so the offset falls on a page's left edge: page 2 at a
    // width of 390 scrolls to 780.
    scroll->setContentOffset({dots->currentPage() * pageWidth(), 0}, true);
    setPageDotColor();
}

// The page whose picture fills the scroller; a scroller without a width shows
// the first.
void DeviceCarouselViewController::scrollViewDidScroll(platform::ScrollView& scroll) {
    auto dots = pageController();
    if (!dots) return;
    const double width = scroll.frame().width;
    // Truncation moves to a page once its left edge is reached: at a width of 390, offset 389 is
    // still page 0 and 390 is page 1. A small pull before the first page, such as -50, also gives
    // 0.
    const double page = width > 0 ? std::trunc(scroll.contentOffset().x / width) : 0.0;
    // Converting an infinite or NaN value to int is undefined in C++, so such a page falls back to
    // 0 before the cast.
    dots->setCurrentPage(std::isfinite(page) ? static_cast<int>(page) : 0);
    setPageDotColor();
}

} // namespace veltro
