/*
 * Builds the welcome screen's views in code and passes its events to the presenter: appearing
 * prepares the road and then starts it, retry starts it again, and sign-in skips to the sign-in
 * screen. The view tree owns the labels, rings and buttons; the members refer to them weakly, so
 * their accessors give null until loadView has run and again once the views are gone. Events reach
 * the road through presenter() and are dropped without a word when it gives null, so makeScene
 * links the two objects before it returns the screen.
 */
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"

#include "CorvanaApp/Veltro/App/Welcome/WelcomePresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

// Sizes of the two ring hosts: the outer, pulsing ring and the inner one.
constexpr double kPulseSide = 120;
constexpr double kInnerSide = 72;

std::shared_ptr<platform::Label> welcomeLabel() {
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    label->setTextAlignment(platform::TextAlignment::center);
    return label;
}

// A square host of the given side. The minimum height repeats the side because a host can stand
// empty: ringHost(120) keeps at least 120 of height in the container even while it holds no ring.
std::shared_ptr<platform::StackView> ringHost(double side) {
    auto host = std::make_shared<platform::StackView>(platform::Rect{0, 0, side, side});
    host->setAxis(platform::StackView::Axis::vertical);
    host->setAlignment(platform::StackView::Alignment::center);
    host->setSpacing(8);
    host->setMinimumHeight(side);
    return host;
}

} // namespace

// Links both ways: the screen needs the presenter to forward its events, the presenter needs the
// screen to reach the views it changes.
std::shared_ptr<WelcomeViewController> WelcomeViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<WelcomeViewController>();
    auto presenter = std::make_shared<WelcomePresenter>();
    screen->setPresenterObject(presenter);
    presenter->setViewControllerObject(screen);
    return screen;
}

// Null when no presenter is set or when it is of another type, so callers test the result before
// use.
std::shared_ptr<WelcomePresenter> WelcomeViewController::presenter() const {
    return std::dynamic_pointer_cast<WelcomePresenter>(presenterObject());
}

// The tree is put together with local shared pointers. Every view must have a parent before this
// returns: the members are weak, and a view left out of the tree would die with its local.
void WelcomeViewController::loadView() {
    auto root = std::make_shared<platform::View>();
    setView(root);

    auto container = std::make_shared<platform::StackView>();
    container->setAxis(platform::StackView::Axis::vertical);
    container->setAlignment(platform::StackView::Alignment::center);
    container->setSpacing(16);
    container->setLayoutMargins({48, 24, 24, 24});
    root->addSubview(container);
    containerView_ = container;

    auto title = welcomeLabel();
    auto subtitle = welcomeLabel();
    auto message = welcomeLabel();
    auto loading = welcomeLabel();
    auto error = welcomeLabel();
    titleLabel_ = title;
    subTitleLabel_ = subtitle;
    welcomeMessageLabel_ = message;
    loadingLabel_ = loading;
    errorLabel_ = error;

    auto pulse = ringHost(kPulseSide);
    auto inner = ringHost(kInnerSide);
    pulseView_ = pulse;
    innerLabelView_ = inner;
    auto indicator = std::make_shared<platform::View>();
    indicatorView_ = indicator;

    // Error text, the retry and sign-in pair, and the single retry button share one stack, so
    // hiding or showing buttonView affects them together.
    auto buttons = std::make_shared<platform::StackView>();
    buttons->setAxis(platform::StackView::Axis::vertical);
    buttons->setSpacing(12);
    buttons->setLayoutMargins({16, 16, 16, 16});
    auto pair = std::make_shared<platform::StackView>();
    pair->setAxis(platform::StackView::Axis::horizontal);
    pair->setDistribution(platform::StackView::Distribution::fillEqually);
    pair->setSpacing(12);
    auto retry = std::make_shared<platform::Button>();
    retry->setTitle(getLocalizedString("Welcomescreen.retry"));
    auto signIn = std::make_shared<platform::Button>();
    signIn->setTitle(getLocalizedString("Welcomescreen.signin"));
    // Has the same text and the same handler as the retry button in the pair, but stands outside
    // the pair so that it can be shown without sign-in.
    auto single = std::make_shared<platform::Button>();
    single->setTitle(getLocalizedString("Welcomescreen.retry"));
    pair->addArrangedSubview(retry);
    pair->addArrangedSubview(signIn);
    buttons->addArrangedSubview(error);
    buttons->addArrangedSubview(pair);
    buttons->addArrangedSubview(single);
    leftButton_ = retry;
    rightButton_ = signIn;
    button_ = single;
    buttonView_ = buttons;

    // The "authenticating" text sits with the inner ring and goes with it.
    inner->addArrangedSubview(loading);
    // The order of this list is the order from top to bottom. The error and loading labels are
    // missing from it because they already sit in buttons and inner.
    for (const auto& part : std::vector<std::shared_ptr<platform::View>>{title, subtitle, pulse, inner, message,
                                                                         indicator, buttons}) {
        container->addArrangedSubview(part);
    }

    // shared_from_this needs a shared owner, so the view must not be loaded from the constructor.
    // The actions hold the screen weakly, as the screen owns the buttons and a strong capture
    // would close a cycle.
    std::weak_ptr<WelcomeViewController> weak =
        std::static_pointer_cast<WelcomeViewController>(shared_from_this());
    // The button is captured weakly too: its own action holding it strongly would keep it alive
    // forever.
    retry->addAction(platform::ControlEvent::touchUpInside, [weak, retry = std::weak_ptr(retry)] {
        if (auto self = weak.lock()) self->leftButtonClick(retry.lock());
    });
    // Without a configuration the one button offered is another try.
    single->addAction(platform::ControlEvent::touchUpInside, [weak, single = std::weak_ptr(single)] {
        if (auto self = weak.lock()) self->leftButtonClick(single.lock());
    });
    signIn->addAction(platform::ControlEvent::touchUpInside, [weak, signIn = std::weak_ptr(signIn)] {
        if (auto self = weak.lock()) self->rightButtonClick(signIn.lock());
    });
}

void WelcomeViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The screen on which the device signs in needs no session of its own:
    // as a page that does, each return to the foreground would find none yet
    // and reset the tabs under the road that is signing it in.
    setIsAuthenticatedPage(false);
}

// The bar is hidden here and brought back in viewWillDisappear, so the two must stay paired, or
// the next screen in the same navigation controller would be left without its bar.
void WelcomeViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    // Whatever is drawn while it appears shows it loading, as the road will.
    if (auto welcome = presenter()) welcome->prepareScene();
}

void WelcomeViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (auto welcome = presenter()) welcome->presentScene();
}

void WelcomeViewController::viewWillDisappear(bool animated) {
    AppBaseViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// The sender is ignored, which lets both retry buttons share this handler. It takes the same entry
// as an appearance, so a retry begins again at the session check.
void WelcomeViewController::leftButtonClick(const std::shared_ptr<platform::Button>&) {
    if (auto welcome = presenter()) welcome->presentScene();
}

void WelcomeViewController::rightButtonClick(const std::shared_ptr<platform::Button>&) {
    if (auto welcome = presenter()) welcome->handleSignIn();
}

} // namespace veltro
