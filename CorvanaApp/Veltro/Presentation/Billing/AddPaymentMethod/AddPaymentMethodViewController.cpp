#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

AddPaymentMethodViewController::AddPaymentMethodViewController()
    : segment_(std::make_shared<platform::SegmentedControl>(std::vector<std::string>{"", ""})),
      stackView_(std::make_shared<platform::StackView>()),
      scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    segment_->setSelectedSegmentIndex(0);
}

std::shared_ptr<AddPaymentMethodViewController> AddPaymentMethodViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AddPaymentMethodViewController>();
    screen->setPresenterObject(std::make_shared<AddPaymentMethodPresenter>());
    return screen;
}

std::optional<std::string> AddPaymentMethodViewController::navigationTitle() {
    return getLocalizedString("AddPayment.title");
}

// No appearance hook clears the navigation bar's background and shadow
// images: the window's bar has neither, and looks alike on every screen.
void AddPaymentMethodViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    InputListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setLayoutMargins({8, 16, 8, 16});
    column->addArrangedSubview(segment_);
    view()->addSubview(column);
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    std::weak_ptr<platform::ViewController> weak = shared_from_this();
    segment_->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto screen = std::dynamic_pointer_cast<AddPaymentMethodViewController>(weak.lock())) screen->AccountType();
    });
    setupInitialTitles();
    setContentScrollView();
    auto owner = presenter();
    if (!owner) return;
    owner->setTextValidator();
    owner->segmentType = PaymentMethodSegmentType::CreditCard;
    owner->presentScene();
}

void AddPaymentMethodViewController::setupInitialTitles() {
    segment_->setTitle(getLocalizedString("CardType.title"), 0);
    segment_->setTitle(getLocalizedString("CheckingType.title"), 1);
    setCustomAccessibility();
}

void AddPaymentMethodViewController::setContentScrollView() { setContentscrollView(scrollView_); }

void AddPaymentMethodViewController::AccountType() {
    if (auto owner = presenter()) owner->segmentInTransition = true;
    changeSegment();
}

void AddPaymentMethodViewController::changeSegment() {
    auto owner = presenter();
    if (!owner) return;
    owner->segmentType = segment_->selectedSegmentIndex() == 0 ? PaymentMethodSegmentType::CreditCard
                                                              : PaymentMethodSegmentType::Checkings;
    owner->presentScene();
}

// Run only while the segments are titled, before the form's kind is set and
// the payment policy has loaded: at that moment there is no card form and no
// brand, so the control is given no value. The brands are read out by the
// accepted-brands row at the foot of the card form instead.
void AddPaymentMethodViewController::setCustomAccessibility() {
    auto owner = presenter();
    if (!owner || owner->segmentType != PaymentMethodSegmentType::CreditCard) return;
    std::string names;
    for (const auto& brand : owner->getallowedPaymentMethods(true)) names += brand.stringRepresentation();
    const auto format = NSLocalizedAccessibilityString("Accessibility.AddPaymentSegement.lbl");
    std::string value = format;
    if (auto at = value.find("%@"); at != std::string::npos) value.replace(at, 2, names);
    segment_->setAccessibilityValue(value);
}

} // namespace veltro
