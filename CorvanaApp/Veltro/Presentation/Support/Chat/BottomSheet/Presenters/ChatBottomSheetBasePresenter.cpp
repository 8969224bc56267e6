/*
 * Supplies what the sheet's panels share: builders that put fields, choice tables, links and
 * buttons into a stack, and the two ways out, cancel and submit. A subclass chooses the rows and
 * passes its own submit method to the button builders; an answer given to submitAnswer() goes to
 * the sheet's delegate, and then the sheet closes. Tap handlers hold the presenter or the sheet
 * weakly, so a tap that outlives them does nothing. The presenter must be owned by a shared
 * pointer before a builder that wires handlers is called.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

namespace {
// One key for every answer: the forgotten-PIN reply is guarded under it too, since it also goes
// through submitAnswer().
constexpr const char* kSubmitTap = "chat.bottomSheet.submit";
}

ChatBottomSheetBasePresenter::ChatBottomSheetBasePresenter(const std::shared_ptr<BottomSheetViewController>& vc)
    : viewController_(vc) {}

// Null when the sheet is gone, and also while its view has not loaded, so callers test the result.
std::shared_ptr<platform::StackView> ChatBottomSheetBasePresenter::sheetStack() const {
    auto sheet = viewController();
    return sheet ? sheet->stackView() : nullptr;
}

void ChatBottomSheetBasePresenter::cancelClicked() {
    auto sheet = viewController();
    if (!sheet) return;
    // The delegate is told before the sheet begins to close; with no delegate the sheet still
    // closes.
    if (auto delegate = sheet->delegate()) delegate->userClickedCancel();
    sheet->dismiss(true);
}

void ChatBottomSheetBasePresenter::submitAnswer(int formId, const FormDetails& details,
                                                const std::string& displayLabel,
                                                const std::shared_ptr<platform::Control>& control) {
    // The handler takes copies of the answer and only a weak hold on the sheet, so it relies on
    // nothing of the caller's and does not keep a closed sheet alive.
    std::weak_ptr<BottomSheetViewController> weakSheet = viewController_;
    runGuardedTap(
        kSubmitTap,
        [weakSheet, formId, details, displayLabel](std::function<void()> done) {
            auto sheet = weakSheet.lock();
            // Each path has to pass on done exactly once: here at once, below as the completion of
            // the dismissal. The guarded tap thus ends when the sheet has closed, not when the
            // answer was handed over.
            if (!sheet) return done();
            if (auto delegate = sheet->delegate()) delegate->formDetailsSubmitted(formId, details, displayLabel);
            sheet->dismiss(true, std::move(done));
        },
        control);
}

// Made on first use, because shared_from_this() can't work in the constructor. All fields of a
// panel share this one delegate, so their validation reports come to the same presenter.
std::shared_ptr<CarrierTextFieldDelegate> ChatBottomSheetBasePresenter::fieldDelegate() {
    if (!carrierTextFieldDelegate_) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(viewController());
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(
            std::dynamic_pointer_cast<ChatBottomSheetBasePresenter>(shared_from_this()));
    }
    return carrierTextFieldDelegate_;
}

// The action is a pointer to a member of this base class, so a subclass has to cast its own method
// to that type; a virtual one still runs its override. Returns null if the nib gives another kind
// of view.
std::shared_ptr<platform::View> ChatBottomSheetBasePresenter::addLinkRow(platform::StackView& stack,
                                                                        const std::string& textKey,
                                                                        void (ChatBottomSheetBasePresenter::*action)()) {
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (!cell) return nullptr;
    auto label = cell->titleLabel();
    label->setText(getLocalizedString(textKey));
    label->setTextAlignment(platform::TextAlignment::center);
    label->setTextColor(veltroui::Colors::appBlueColor());
    std::weak_ptr<ChatBottomSheetBasePresenter> weak =
        std::dynamic_pointer_cast<ChatBottomSheetBasePresenter>(shared_from_this());
    auto content = cell->contentView();
    content->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak, action](auto&) {
        if (auto panel = weak.lock()) ((*panel).*action)();
    }));
    // The stack gets the cell's content view, which also carries the tap and is what the caller
    // receives, for instance to hide the link later.
    veltroui::StackViews::addOptionalArrangedSubview(stack, content);
    return content;
}

std::shared_ptr<platform::TableView> ChatBottomSheetBasePresenter::addChoiceTable(
    platform::StackView& stack, const std::shared_ptr<veltroui::BaseListRowTableViewManager>& manager,
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows) {
    auto table = std::make_shared<ExpandedTableView>(platform::Rect{}, platform::TableView::Style::plain);
    // The table does not scroll by itself, as it lies in the card, which is already inside the
    // sheet's scroll view.
    table->setScrollEnabled(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::none);
    // The order matters: registration takes no table and so works on the one set here, and the
    // cells must be registered before the rows that use them are displayed.
    manager->setTableView(table);
    manager->registerTableViewCell();
    manager->displayActionListRow({veltroui::ListRowSection("", std::move(rows))}, viewController());
    stack.addArrangedSubview(table);
    return table;
}

// The template decides whether a row can be ticked: MultiSelectTableViewManager accepts a tap only
// on a three-label cell and deselects any other row.
std::shared_ptr<veltroui::ListRowItem> ChatBottomSheetBasePresenter::choiceRow(const std::string& id,
                                                                             const std::optional<std::string>& title,
                                                                             const std::optional<std::string>& subTitle,
                                                                             const std::optional<std::string>& subText) {
    return veltroui::ListRowThreeTextItem::make({.id = id,
                                                 .title = title,
                                                 .subTitle = subTitle,
                                                 .subText = subText,
                                                 .template_ = veltroui::ListRowCellIdentifier::THREE_LABEL_CELL.identifier});
}

std::shared_ptr<veltroui::ListRowItem> ChatBottomSheetBasePresenter::choiceDivider() {
    return veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth, veltroui::Colors::appWhiteColor());
}

void ChatBottomSheetBasePresenter::sendForgotPin(int formId) {
    using rizirara::ChatConstants;
    // The value sent is a constant, while the customer's line in the chat is localised, so the
    // agent's side gets the same answer in every language.
    submitAnswer(formId, {{ChatConstants::FormKeys::AUTOMATON_DATAPASS, ChatConstants::FormValues::FORGOT_PIN_AND_ANSWER}},
                 getLocalizedString("ChatForms.ForgotPINLink.Text"));
}

// Serves two fields of which only one may be filled. Typing "1" in the first disables its partner,
// and emptying it again enables the partner. The partner's validity mark is cleared each time, so
// an old error does not linger on a field that can't be edited; its text is untouched.
void ChatBottomSheetBasePresenter::holdPartner(const platform::TextField& changed, ValidatingField* partner) {
    if (!partner) return;
    partner->clearValidity();
    partner->setEnabled(changed.text().empty());
}

std::string ChatBottomSheetBasePresenter::masked(const std::string& text) {
    // The text is wrapped as a JSON string, not parsed: 1234 goes in as "1234" and not as a
    // number.
    return rizirara::ChatInteractorImpl().maskDataPass(nlohmann::json(text));
}

std::shared_ptr<ValidatingField> ChatBottomSheetBasePresenter::addField(platform::StackView& stack,
                                                                       const std::string& placeholderKey,
                                                                       TextFieldValidationType::Kind kind,
                                                                       platform::KeyboardType keyboard) {
    auto row = StackViewRowBuilders::addTextFieldView(stack, false);
    auto field = row ? row->textboxEntry() : nullptr;
    // Null when the row or its text box is missing, so callers test the result before they keep
    // the field.
    if (!field) return nullptr;
    field->setPlaceholder(getLocalizedString(placeholderKey));
    field->setTextFieldValidator(TextFieldValidationType::make(kind));
    field->setDelegate(fieldDelegate());
    field->setKeyboardType(keyboard);
    return field;
}

std::shared_ptr<TwoButtonsTableViewCell> ChatBottomSheetBasePresenter::addButtons(
    platform::StackView& stack, const std::string& leftTitleKey, const std::string& rightTitleKey,
    void (ChatBottomSheetBasePresenter::*submit)()) {
    // Takes keys and resolves them here; texts that are already final go straight to
    // addButtonsTitled(), where they are not looked up again.
    return addButtonsTitled(stack, getLocalizedString(leftTitleKey), getLocalizedString(rightTitleKey), submit);
}

std::shared_ptr<TwoButtonsTableViewCell> ChatBottomSheetBasePresenter::addButtonsTitled(
    platform::StackView& stack, const std::string& leftTitle, const std::string& rightTitle,
    void (ChatBottomSheetBasePresenter::*submit)()) {
    auto row = StackViewRowBuilders::addTwoButtonView(stack);
    if (!row) return nullptr;
    row->leftButton()->setTitle(leftTitle);
    row->rightButton()->setTitle(rightTitle);
    std::weak_ptr<ChatBottomSheetBasePresenter> weak =
        std::dynamic_pointer_cast<ChatBottomSheetBasePresenter>(shared_from_this());
    // The left button always cancels, whatever its title says.
    row->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto panel = weak.lock()) panel->cancelClicked();
    });
    row->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak, submit] {
        if (auto panel = weak.lock()) ((*panel).*submit)();
    });
    // Submit starts disabled and nothing here turns it on. The panel does that through the
    // returned row once its input will do, or at once if it needs none.
    row->rightButton()->setEnabled(false);
    return row;
}

} // namespace veltro
