/*
 * Makes the splash's views in code and starts its load. The constructor creates the outlets,
 * makeScene attaches the presenter, loadView arranges the views, and viewDidLoad asks the
 * presenter to load. The texts, the banner picture and the button's action are not set here: the
 * view manager writes them into these same outlets when the load has succeeded.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenPresenter.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include <vector>

namespace veltro {

namespace {

constexpr double kBannerHeight = 160.0;
constexpr double kLogoSide = 40.0;

} // namespace

// The outlets exist from construction on, so their getters give a view even before loadView. The
// stack and the bottom bar are different: they are held weakly and their getters return null until
// loadView has made them.
QVSplashScreenViewController::QVSplashScreenViewController()
    : headerLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H3)),
      topImage_(std::make_shared<platform::ImageView>()),
      listTextBox_(std::make_shared<platform::TextView>()),
      continueButton_(std::make_shared<veltroui::CorvanaButton>()),
      label1_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      label2_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      veltroImage_(std::make_shared<platform::ImageView>()) {}

std::shared_ptr<QVSplashScreenViewController> QVSplashScreenViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<QVSplashScreenViewController>();
    // Attached before the screen is handed out, because viewDidLoad looks the presenter up and
    // starts no load without one.
    screen->setPresenterObject(std::make_shared<QVSplashScreenPresenter>());
    return screen;
}

std::shared_ptr<QVSplashScreenPresenter> QVSplashScreenViewController::presenter() const {
    return std::dynamic_pointer_cast<QVSplashScreenPresenter>(presenterObject());
}

void QVSplashScreenViewController::loadView() {
    SalesBaseViewController::loadView();
    auto page = loadScrolledPage(16);
    stackView_ = page.stackView;
    veltroImage_->setImageNamed("qv_logo");
    veltroImage_->setFixedWidth(kLogoSide);
    veltroImage_->setFixedHeight(kLogoSide);
    topImage_->setFixedHeight(kBannerHeight);
    listTextBox_->setEditable(false);
    // The order here is the order in the stack: logo, banner, header, the two sub-headers, then
    // the list. Moving an entry moves it on the page.
    const std::vector<std::shared_ptr<platform::View>> outlets{veltroImage_, topImage_, headerLabel_,
                                                               label1_,      label2_,   listTextBox_};
    for (const auto& outlet : outlets) page.stackView->addArrangedSubview(outlet);
    auto bottom = std::make_shared<platform::StackView>();
    bottom->setAxis(platform::StackView::Axis::vertical);
    bottom->setLayoutMargins({12, 16, 12, 16});
    bottom->addArrangedSubview(continueButton_);
    // Continue gets its title and action only in the view manager's build, which also shows this
    // bar. Shown earlier, it would be a blank button that does nothing.
    bottom->setHidden(true);
    // The member is weak, so the local pointer keeps the bar alive until the page's bottom stack
    // takes it on the next line.
    bottomView_ = bottom;
    page.bottomStack->addArrangedSubview(bottom);
}

void QVSplashScreenViewController::viewDidLoad() {
    SalesBaseViewController::viewDidLoad();
    view()->setBackgroundColor(platform::Color::white());
    // Comes after loadView has made the stack and the bar, since the end of the load writes into
    // them.
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> QVSplashScreenViewController::navigationTitle() {
    return getLocalizedString("Quorvel.Title");
}

bool QVSplashScreenViewController::isKindOf(std::string_view className) const {
    return className == "QVSplashScreenViewController" || SalesBaseViewController::isKindOf(className);
}

} // namespace veltro
