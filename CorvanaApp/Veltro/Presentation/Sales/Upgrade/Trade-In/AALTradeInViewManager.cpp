/*
 * Builds the trade-in form's rows and connects them to the presenter. buildUI empties the screen's
 * stack, then creates the rows from top to bottom and passes each input row to its setter, which
 * keeps the row, prepares its text field and gives that field to the presenter. Labels come from
 * the presenter's page content, so that content should be loaded before buildUI runs. The
 * presenter's validity check closes the build, when the fields and the button are in its hands.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInPageRows.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
using TradeInFormTexts = rizirara::NewDeviceContent::NewdeviceComponentProperty;

// The form's texts, empty without the page content.
TradeInFormTexts formTexts(const std::shared_ptr<AALTradeInPresenter>& owner) {
    // Mixing the member with nullptr makes the conditional yield a temporary, which the const
    // reference keeps alive to the end of the function. A missing owner, content or
    // newDeviceEntity leads to default texts, so callers read labels without null checks.
    const auto& content = owner && owner->aemContentEntity() ? owner->aemContentEntity()->newDeviceEntity : nullptr;
    return content ? content->components().componentProperties : TradeInFormTexts{};
}
} // namespace

AALTradeInViewManager::AALTradeInViewManager(const std::shared_ptr<AALTradeInPresenter>& presenter)
    : presenter_(presenter) {}

void AALTradeInViewManager::buildUI() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Without a presenter, screen or stack the build stops before anything is changed, and the
    // presenter keeps the fields it had.
    if (!stack) return;
    using veltroui::StackViews;
    // Clearing first makes a second build replace the rows in this stack instead of adding another
    // set below them.
    StackViews::clearStack(*stack);
    const TradeInFormTexts texts = formTexts(owner);

    StackViewRowBuilders::addSalesHeader(*stack, texts.tradeInPageHeader, texts.tradeInMessage);
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    // Rows go into the card in call order, so these calls fix the order on screen: carrier, make,
    // model, serial number. The card itself joins the page only after its rows are set up.
    setCarrier(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
    setMake(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
    setModel(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
    setESN(StackViewRowBuilders::addTextFieldWithInfoButtonView(*card));
    StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(card, true));
    StackViews::addSpacerView(*stack);
    TradeInPageRows::addExplanation(*stack, texts.tradeInHeader, texts.tradeInContent);

    if (auto bottom = screen->bottomStackView()) {
        // The presenter holds the button, so an action that held the presenter strongly would
        // close a reference cycle and keep both alive.
        std::weak_ptr<AALTradeInPresenter> weak = owner;
        std::weak_ptr<AALTradeInViewController> weakScreen = screen;
        setContinueButton(TradeInPageRows::addContinueButton(
            *bottom,
            [weakScreen](platform::StackView& area) {
                if (auto shown = weakScreen.lock()) shown->buildBottomStackView(area);
            },
            texts.continueButtonText,
            [weak] {
                if (auto presenter = weak.lock()) presenter->continueButtonClicked();
            }));
    }
    // Sets Continue's first state from the new fields. It must follow the setters above, or it
    // would judge fields from before this build.
    owner->userInputValidated();
}

// Shared setup of the three picker rows; slot and hand say where the row is kept and which
// presenter setter receives its field. For the make row these are make_ and
// AALTradeInPresenter::setMake, with deviceMakeLabel as the placeholder.
void AALTradeInViewManager::setPickerRow(std::shared_ptr<ListRowText01TableViewCell>& slot,
                                         std::shared_ptr<ListRowText01TableViewCell> row,
                                         const std::string& placeholder,
                                         void (AALTradeInPresenter::*hand)(std::shared_ptr<ValidatingField>)) {
    slot = std::move(row);
    auto owner = presenter();
    auto field = slot ? slot->textboxEntry() : nullptr;
    if (field) {
        field->setPlaceholder(placeholder);
        field->setReturnKeyType(platform::ReturnKeyType::next);
        field->decorateNone();
        slot->setShowHeadPlaceHolder(true);
        field->set(slot, nullptr);
        // The presenter itself is the delegate here, so its textFieldShouldBeginEditing is asked
        // before typing starts and can open the picker instead.
        field->setDelegate(owner);
    }
    // Runs for a null field too, so the presenter drops its old field when the row has none.
    if (owner) ((*owner).*hand)(field);
}

void AALTradeInViewManager::setCarrier(std::shared_ptr<ListRowText01TableViewCell> row) {
    // The texts are a temporary that lives until this call returns, long enough for the
    // placeholder reference; setPickerRow must not keep that reference.
    setPickerRow(carrier_, std::move(row), formTexts(presenter()).tradeInProviderLabel, &AALTradeInPresenter::setCarrier);
}

void AALTradeInViewManager::setMake(std::shared_ptr<ListRowText01TableViewCell> row) {
    setPickerRow(make_, std::move(row), formTexts(presenter()).deviceMakeLabel, &AALTradeInPresenter::setMake);
}

void AALTradeInViewManager::setModel(std::shared_ptr<ListRowText01TableViewCell> row) {
    setPickerRow(model_, std::move(row), formTexts(presenter()).tradeInModelLabel, &AALTradeInPresenter::setModel);
}

// The serial number is typed, so unlike the picker rows this field gets the presenter's
// carrierTextFieldDelegate and a validator.
void AALTradeInViewManager::setESN(std::shared_ptr<TextfieldInfoButtonTableViewCell> row) {
    ESN_ = std::move(row);
    auto owner = presenter();
    const std::string placeholder = formTexts(owner).tradeInESNLabel;
    auto field = ESN_ ? ESN_->textboxEntry() : nullptr;
    if (field) {
        field->setPlaceholder(placeholder);
        field->setReturnKeyType(platform::ReturnKeyType::done);
        field->decorateNone();
        ESN_->setShowHeadPlaceHolder(true);
        field->set(ESN_, owner ? owner->carrierTextFieldDelegate() : nullptr);
        field->setTextFieldValidator(TextFieldValidationType::make(TextFieldValidationType::Kind::ESN));
        if (auto info = ESN_->infoBtn()) {
            // Weak because the presenter holds this field's row through its view manager, and a
            // strong capture in the row's button would lead back to the presenter.
            std::weak_ptr<AALTradeInPresenter> weak = owner;
            info->addAction(platform::ControlEvent::touchUpInside, [weak] {
                if (auto presenter = weak.lock()) presenter->infoButtonTapped();
            });
        }
    }
    if (owner) owner->setESN(field);
}

void AALTradeInViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    // A null row passes a null button on, so the presenter does not keep one from an earlier row.
    if (auto owner = presenter()) owner->setContinueButton(continueButton_ ? continueButton_->button() : nullptr);
}

} // namespace veltro
