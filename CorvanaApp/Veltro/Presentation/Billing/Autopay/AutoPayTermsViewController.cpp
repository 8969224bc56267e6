#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsPresenter.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledTextView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

AutoPayTermsViewController::AutoPayTermsViewController()
    : scrollView_(std::make_shared<platform::ScrollView>()),
      autoPayTextView_(ornamentable::StyledTextView::make()),
      okButton_(std::make_shared<platform::Button>()) {}

std::shared_ptr<AutoPayTermsViewController> AutoPayTermsViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AutoPayTermsViewController>();
    screen->setPresenterObject(std::make_shared<AutoPayTermsPresenter>());
    return screen;
}

std::shared_ptr<AutoPayTermsPresenter> AutoPayTermsViewController::presenter() const {
    return std::dynamic_pointer_cast<AutoPayTermsPresenter>(presenterObject());
}

std::optional<std::string> AutoPayTermsViewController::navigationTitle() {
    return getLocalizedString("Billing.QuickPay.TermsAndConditionsTitle");
}

void AutoPayTermsViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    autoPayTextView_->setEditable(false);
    // The terms are body text, sized with the device's text size as a styled
    // view loaded from an interface file is.
    autoPayTextView_->setStyle(ornamentable::FontStyle::Body1);
    autoPayTextView_->awakeFromNib();
    autoPayTextView_->setBackgroundColor(platform::Color::white());
    // The text grows to its full length and the page scrolls: one scroll for
    // the whole page, the one whose offset goes back to the top below, rather
    // than a small box of its own over the OK button.
    autoPayTextView_->setScrollEnabled(false);
    autoPayTextView_->setText(getLocalizedString("Billing.QuickPay.TermsAndConditionsBody"));
    okButton_->setTitle(getLocalizedString("OK"));
    std::weak_ptr<AutoPayTermsViewController> weak =
        std::static_pointer_cast<AutoPayTermsViewController>(shared_from_this());
    okButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->okButtonClick();
    });
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    // The terms are read as a page: they keep the screen's margins.
    stack->setSpacing(16.0);
    stack->setLayoutMargins({16.0, 16.0, 16.0, 16.0});
    stack->addArrangedSubview(autoPayTextView_);
    stack->addArrangedSubview(okButton_);
    scrollView_->addSubview(stack);
    view()->addSubview(scrollView_);
}

void AutoPayTermsViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // The terms show from their beginning each time the page comes on screen, not after every
    // layout pass: a window is laid out again whenever it is resized, and a reader who has
    // scrolled into the terms would be thrown back to the top while reading.
    scrollView_->setContentOffset({0, 0}, false);
}

void AutoPayTermsViewController::okButtonClick() {
    if (auto listener = delegate()) listener->termsAcknowledged();
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void AutoPayTermsViewController::reportAnalytics() {
    AppBaseViewController::reportAnalytics();
    if (auto owner = presenter()) {
        owner->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
                         std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_AUTOPAY_TERMS_CONDITIONS));
    }
}

} // namespace veltro
