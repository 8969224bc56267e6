/*
 * Builds the form's rows into the screen's stack and connects them to the presenter in both
 * directions: taps run its handlers, and the fields made here are handed back to it through its
 * setters. The presenter and the screen are looked up afresh on each build. The two question rows
 * and the text-me row are made once and put back into the stack by later builds, while the answer
 * rows and buttons are made anew each time, so the presenter's field references must be replaced
 * with every build.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

std::shared_ptr<veltroui::ListRowTableViewCell01> textRow(const std::string& text) {
    auto row = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    // The nib may give no cell or one of another type; the row is then null and callers have to
    // test it.
    if (row) row->titleLabel()->setText(text);
    return row;
}

// A tap anywhere on the row runs the presenter's handler, reached weakly.
void onTap(veltroui::ListRowTableViewCell01& row, const std::weak_ptr<SecurityInfoPresenter>& presenter,
           void (SecurityInfoPresenter::*handler)()) {
    auto content = row.contentView();
    content->setUserInteractionEnabled(true);
    // The recognizer belongs to the row, the row to the manager, and the manager to the presenter.
    // A strong capture here would close that ring and keep all of them alive.
    content->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([presenter, handler](auto&) {
        if (auto owner = presenter.lock()) ((*owner).*handler)();
    }));
}

// An answer row: its label and placeholder, any non-empty text, hidden as typed.
std::shared_ptr<ValidatingField> answerField(const std::shared_ptr<ListRowTextField01TableViewCell>& row,
                                             const std::string& labelKey, const std::string& placeholderKey,
                                             const std::shared_ptr<CarrierTextFieldDelegate>& textDelegate) {
    auto field = RecoveryFormRows::labelField(row, labelKey, &ValidatingField::decorateNone, textDelegate);
    // Without a field the presenter is handed null, so it has to allow for a missing answer field.
    if (!field) return nullptr;
    field->setPlaceholder(getLocalizedString(placeholderKey));
    field->setSecureTextEntry(true);
    return field;
}

} // namespace

SecurityInfoViewManager::SecurityInfoViewManager(const std::shared_ptr<SecurityInfoPresenter>& presenter)
    : presenter_(presenter) {}

void SecurityInfoViewManager::buildUI(bool oldQuestionRequired) {
    // With the presenter or its screen gone the build stops before it touches anything, so the
    // earlier rows and field references stay as they were.
    auto owner = presenter_.lock();
    auto screen = owner ? owner->securityInfoViewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::StackViews;
    const auto textDelegate = owner->carrierTextDelegate();
    const auto divider = [&stack](veltroui::DividerStyle style) { StackViews::addDividerView(*stack, style); };
    // Clearing comes first, since the rows below are appended; a second build would otherwise add
    // a second form under the first.
    StackViews::clearStack(*stack);
    StackViews::addHeader(*stack, getLocalizedString("AccountPreferences.SecurityQuestionTitle"));
    divider(veltroui::DividerStyle::sectionBreak);
    if (oldQuestionRequired) {
        // The stack takes the content view and not the cell, so the member behind oldQuestion() is
        // what keeps the cell itself. The same goes for the other two kept rows.
        if (auto row = oldQuestion()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
        divider(veltroui::DividerStyle::fullWidth);
        oldAnswer_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
        // The presenter reads the answer from this field, so it is given the one just made; a
        // field from an earlier build is no longer on screen.
        owner->setOldAnswerField(answerField(oldAnswer_, "Edit.Answer", "Security.OldAnswer.Placeholder", textDelegate));
        divider(veltroui::DividerStyle::sectionBreak);
        // Asked only inside this branch, because there is an answer to text only when the account
        // has a question. A phone line with no current question gets no such row.
        if (owner->isHandset()) {
            if (auto row = textAnswer()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
            divider(veltroui::DividerStyle::sectionBreak);
        }
    } else {
        // An earlier build may have shown the current answer. Both references are dropped so that
        // neither the manager nor the presenter goes on using a field that has left the form.
        oldAnswer_ = nullptr;
        owner->setOldAnswerField(nullptr);
    }
    if (auto row = newQuestion()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
    divider(veltroui::DividerStyle::fullWidth);
    newAnswer_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    owner->setNewAnswerField(
        answerField(newAnswer_, "Security.NewAnswer.Text", "Security.NewAnswer.Placeholder", textDelegate));
    divider(veltroui::DividerStyle::sectionBreak);
    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    // The Save button's setter goes in with the two tap handlers, because the presenter needs the
    // button of this build to switch it on and off.
    RecoveryFormRows::wireButtons(buttons_, owner, "Cancel", "Save", &SecurityInfoPresenter::cancelClicked,
                                  &SecurityInfoPresenter::saveClicked, &SecurityInfoPresenter::setSaveButton);
}

std::shared_ptr<veltroui::ListRowTableViewCell01> SecurityInfoViewManager::oldQuestion() {
    // The flag, not the pointer, tells whether the row was tried: a nib that gave nothing is
    // remembered as null and not loaded again.
    if (oldQuestionMade_) return oldQuestion_;
    oldQuestionMade_ = true;
    auto owner = presenter_.lock();
    // The wording is read once, here, so the presenter must hold the account's question before the
    // first build that shows this row. Later builds reuse the label as it is.
    oldQuestion_ = textRow(owner ? owner->oldQuestion().value_or("") : std::string());
    if (!oldQuestion_) return nullptr;
    oldQuestion_->titleLabel()->setTextAlignment(platform::TextAlignment::left);
    oldQuestion_->contentView()->setBackgroundColor(platform::Color::white());
    return oldQuestion_;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> SecurityInfoViewManager::textAnswer() {
    if (textAnswerMade_) return textAnswer_;
    textAnswerMade_ = true;
    textAnswer_ = textRow(getLocalizedString("Security.TextAnswer.Text"));
    if (!textAnswer_) return nullptr;
    textAnswer_->titleLabel()->setTextAlignment(platform::TextAlignment::center);
    textAnswer_->titleLabel()->setTextColor(veltroui::Colors::appBlueColor());
    // Attached while the row is being made, which happens once; attaching it on every build would
    // pile up recognizers on the kept row and run the handler several times for one tap.
    onTap(*textAnswer_, presenter_, &SecurityInfoPresenter::textAnswerClicked);
    return textAnswer_;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> SecurityInfoViewManager::newQuestion() {
    if (newQuestionMade_) return newQuestion_;
    newQuestionMade_ = true;
    auto owner = presenter_.lock();
    // Takes the presenter's text at the time of making: the prompt, or the picked question if one
    // was chosen by then. A later pick does not reach this label through a rebuild, since the row
    // is kept.
    newQuestion_ = textRow(owner ? owner->newQuestion() : std::string());
    if (!newQuestion_) return nullptr;
    newQuestion_->contentView()->setBackgroundColor(platform::Color::white());
    // This kit's row cell has no accessory view or icon constraints of its own:
    // the arrow goes at the end of the cell's row, where its icon variant puts it.
    auto arrow = std::make_shared<platform::ImageView>();
    arrow->setTintColor(platform::Color::lightGray());
    arrow->setImageNamed("CTA-Arrow");
    arrow->setFixedWidth(16);
    arrow->setFixedHeight(16);
    // The axis has to be horizontal for the arrow, added last, to stand after the title instead of
    // below it.
    newQuestion_->stack()->setAxis(platform::StackView::Axis::horizontal);
    newQuestion_->stack()->setAlignment(platform::StackView::Alignment::center);
    newQuestion_->stack()->addArrangedSubview(arrow);
    onTap(*newQuestion_, presenter_, &SecurityInfoPresenter::newQuestionClicked);
    return newQuestion_;
}

} // namespace veltro
