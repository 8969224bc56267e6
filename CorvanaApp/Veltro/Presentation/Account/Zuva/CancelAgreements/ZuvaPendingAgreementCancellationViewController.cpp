/*
 * Holds the sequence number of the agreement to cancel and the scrolling stack in which the
 * question is shown. makeScene attaches the presenter, loadView builds the stack, and viewDidLoad
 * may take the number from the link's parameters. viewDidAppear then starts the presenter, which
 * reads the number and the stack back from this screen, so both must be in place before its load
 * is answered.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <charconv>

namespace veltro {

namespace {

// A decimal integer, the whole text.
std::optional<int> decimal(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" gives 12 but ends early
    // and is refused. A number too large for int, a leading space and a leading plus are refused
    // too, while "-4" is accepted as -4.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::shared_ptr<ZuvaPendingAgreementCancellationViewController> ZuvaPendingAgreementCancellationViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZuvaPendingAgreementCancellationViewController>();
    screen->setPresenterObject(std::make_shared<ZuvaPendingAgreementCancellationPresenter>());
    return screen;
}

std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> ZuvaPendingAgreementCancellationViewController::presenter()
    const {
    return std::dynamic_pointer_cast<ZuvaPendingAgreementCancellationPresenter>(presenterObject());
}

void ZuvaPendingAgreementCancellationViewController::loadView() {
    AppBaseViewController::loadView();
    scrollView_ = std::make_shared<platform::ScrollView>();
    stackView_ = std::make_shared<platform::StackView>();
    stackView_->setAxis(platform::StackView::Axis::vertical);
    scrollView_->addSubview(stackView_);
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
}

void ZuvaPendingAgreementCancellationViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    const auto& parameters = actionHandlerQueryParameters();
    if (!parameters) return;
    const auto found = parameters->find("sequencenumber");
    if (found == parameters->end()) return;
    // Replaces the number only when the text is a whole integer. A number the opener set before
    // the view loaded therefore survives a missing or malformed parameter, but gives way to a
    // valid one.
    if (const auto number = decimal(found->second)) sequenceNumber_ = number;
}

void ZuvaPendingAgreementCancellationViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> ZuvaPendingAgreementCancellationViewController::navigationTitle() {
    return getLocalizedString("Installment.Agreement.Section.Header");
}

} // namespace veltro
