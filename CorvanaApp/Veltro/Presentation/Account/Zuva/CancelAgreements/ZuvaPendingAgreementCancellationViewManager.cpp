#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
// The smallest share of its size the header's title is drawn at.
constexpr double kTitleLeastScale = 0.5;
} // namespace

ZuvaPendingAgreementCancellationViewManager::ZuvaPendingAgreementCancellationViewManager(
    std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> presenter)
    : presenter(std::move(presenter)) {}

void ZuvaPendingAgreementCancellationViewManager::displayCells() {
    auto screen = presenter ? presenter->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // Every appearance builds the page anew, so the stack is emptied first:
    // rows appended on each appearance would stand a second header, question
    // and pair of buttons under the first after the person came back to it.
    veltroui::StackViews::clearStack(*stack);

    header_ = StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("Account.Zuva.Pending.Agreement.Title"));
    if (header_) {
        // A long title (the Spanish one) shrinks to the row's width rather than being cut.
        header_->titleLabel()->setMinimumScaleFactor(kTitleLeastScale);
        header_->subtitleLabel()->setText("");
    }

    content_ = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(
        Utils::getViewFromNib(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.nibName));
    const auto& device = presenter->deviceName();
    if (content_ && device) {
        content_->titleLabel()->setAttributedText(StyledText::getAttributedText(
            StringFormatting::format(getLocalizedString("Account.Zuva.Pending.Agreement.Cancel.Content"), {*device}),
            ornamentable::FontStyle::Body1));
    }
    veltroui::StackViews::addOptionalArrangedSubview(*stack, content_ ? content_->contentView() : nullptr);

    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    if (!buttons_) return;
    buttons_->leftButton()->setTitle(getLocalizedString("No"));
    buttons_->rightButton()->setTitle(getLocalizedString("Yes"));
    buttons_->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    std::weak_ptr<ZuvaPendingAgreementCancellationPresenter> weak = presenter;
    buttons_->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->noClicked();
    });
    buttons_->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto owner = weak.lock()) owner->yesClicked();
    });
}

} // namespace veltro
