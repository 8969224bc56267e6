/*
 * Fills the screen's stack with the form's rows and connects them to the presenter. Each build
 * reads the typed text from the old fields, empties the stack, and adds the name, the e-mail, the
 * reasons table and the buttons from top to bottom. The setters keep each row and pass its field
 * or button to the presenter, which validates through them. The presenter is held weakly and owns
 * this object, so the methods look it up and allow for its absence.
 */
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewManager.hpp"

#include <algorithm>

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

ChatSurveyViewManager::ChatSurveyViewManager(const std::shared_ptr<ChatSurveyPresenter>& presenter)
    : presenter_(presenter) {}

// One table serves all builds. Its own scrolling is off because it stands in the stack inside the
// screen's scroll view, which moves the form as a whole.
std::shared_ptr<ExpandedTableView> ChatSurveyViewManager::surveyReasonsTable() {
    if (!surveyReasonsTable_) {
        surveyReasonsTable_ = std::make_shared<ExpandedTableView>(platform::Rect{}, platform::TableView::Style::plain);
        surveyReasonsTable_->setScrollEnabled(false);
    }
    return surveyReasonsTable_;
}

// Takes the list by value, so sorting leaves the presenter's reasons in their loaded order.
// Without a presenter, screen or stack it returns before touching anything.
void ChatSurveyViewManager::build(std::vector<rizirara::ChatReasonsContentEntity::ChatReason> actionList) {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // Codes are compared as text, so "10" comes before "2"; reasons with equal codes keep their
    // loaded order.
    std::stable_sort(actionList.begin(), actionList.end(),
                     [](const auto& a, const auto& b) { return a.code < b.code; });
    // The form is built again each time it shows (the reasons may have
    // changed); what was typed before stays in its fields, so that a person
    // who looked at another screen, or whose start was refused, does not have
    // to type it all again.
    const auto typed = [](const std::shared_ptr<ValidatingField>& field) { return field ? field->text() : std::string(); };
    // Read before setName and setEmail run, since those replace the presenter's fields with new,
    // empty ones.
    const std::string name = typed(owner->customerNameField());
    const std::string email = typed(owner->customerEmailField());
    using veltroui::StackViews;
    StackViews::clearStack(*stack);
    StackViews::addHeader(*stack, getLocalizedString("Chat.Customer.Placeholder"));
    setName(StackViewRowBuilders::addTextFieldView(*stack, false));
    StackViews::addHeader(*stack, getLocalizedString("Chat.Customer.Email.Question"));
    setEmail(StackViewRowBuilders::addTextFieldView(*stack, false));
    if (auto field = owner->customerNameField(); field && !name.empty()) field->setText(name);
    if (auto field = owner->customerEmailField(); field && !email.empty()) field->setText(email);
    StackViews::addHeader(*stack, getLocalizedString("Chat.Connect.Specialist"));

    auto manager = screen->tableViewmanager();
    // The presenter is the table's delegate, so a tap on a reason arrives in its selectedItem.
    manager->setDelegate(owner);
    manager->setTableView(surveyReasonsTable());
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    for (const auto& reason : actionList) {
        // Compares with the reason set on the screen in advance; with none set, no row starts as
        // chosen.
        const bool chosen = screen->selectedReasonId() == reason.code;
        veltroui::ListRowItem::Params params;
        params.id = reason.code;
        params.attributedTitle = StyledText::getAttributedText(reason.title, ornamentable::FontStyle::CellTitle);
        params.action = rizirara::Action::SELF;
        params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
        params.style = chosen ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6;
        params.choice = true;
        auto item = veltroui::ListRowItem::make(std::move(params));
        // No tap happens for a reason chosen in advance, so the presenter is told here. Start's
        // state is settled later, when presentScene calls manageRightButton after the build,
        // because the new buttons do not exist yet at this point.
        if (chosen) owner->selectedItem(item);
        items.push_back(std::move(item));
    }
    manager->displayActionListRow({veltroui::ListRowSection("", items)}, screen);
    StackViews::addOptionalArrangedSubview(*stack, surveyReasonsTable());
    // Comes last so that the buttons stand below the reasons.
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

// Connects the new name field to the presenter's text delegate, through which edits reach
// manageRightButton. A row without a field passes null on, so the presenter does not go on
// validating a field that has left the form, and Start stays off.
void ChatSurveyViewManager::setName(std::shared_ptr<ListRowText01TableViewCell> row) {
    name_ = std::move(row);
    auto owner = presenter_.lock();
    auto field = name_ ? name_->textboxEntry() : nullptr;
    if (field) {
        field->setPlaceholder(getLocalizedString("Chat.Customer.Name"));
        field->decorateName();
        field->setReturnKeyType(platform::ReturnKeyType::next);
        field->set(name_, owner ? owner->carrierTextFieldDelegate() : nullptr);
    }
    if (owner) owner->setCustomerNameField(field);
}

void ChatSurveyViewManager::setEmail(std::shared_ptr<ListRowText01TableViewCell> row) {
    email_ = std::move(row);
    auto owner = presenter_.lock();
    auto field = email_ ? email_->textboxEntry() : nullptr;
    if (field) {
        field->setPlaceholder(getLocalizedString("Chat.Customer.Email"));
        field->decorateEmail();
        field->setReturnKeyType(platform::ReturnKeyType::done);
        field->set(email_, owner ? owner->carrierTextFieldDelegate() : nullptr);
        // Lets an empty address count as valid, so that only a malformed one holds Start back.
        field->setOptionalField(true);
    }
    if (owner) owner->setCustomerEmailField(field);
}

// Start is handed to the presenter before it is configured, and is then read back from there.
void ChatSurveyViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    buttons_ = std::move(row);
    auto owner = presenter_.lock();
    if (!buttons_ || !owner) return;
    owner->setRightButton(buttons_->rightButton());
    // The presenter holds the Start button and the button holds its action, so a strong capture
    // here would keep both alive for good.
    std::weak_ptr<ChatSurveyPresenter> weak = owner;
    if (auto cancel = buttons_->leftButton()) {
        cancel->setTitle(getLocalizedString("Cancel"));
        cancel->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto form = weak.lock()) form->cancelClicked();
        });
    }
    if (auto start = owner->rightButton()) {
        start->setTitle(getLocalizedString("Chat.Start.Title"));
        start->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto form = weak.lock()) form->startClicked();
        });
        // Off until the presenter has checked the whole form.
        start->setEnabled(false);
    }
}

} // namespace veltro
