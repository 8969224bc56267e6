/*
 * Builds the PIN form's rows in the screen's column and connects them to the presenter. build()
 * empties the column, reads the presenter's loaded facts, then adds rows from top to bottom,
 * handing each field over as it is made. The text-me and requirements rows are made once and put
 * back on later builds, while the field and button rows are new each time. The presenter must have
 * its text delegate and security section before build() runs.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

// A PIN row: its title, placeholder, tag and return key, a secure number field bound to the form's delegate.
std::shared_ptr<ValidatingField> pinField(const std::shared_ptr<ListRowTextField01TableViewCell>& row,
                                          const std::string& titleKey, const std::string& placeholderKey,
                                          FieldMaskConstant tag, platform::ReturnKeyType returnKey,
                                          const std::shared_ptr<CarrierTextFieldDelegate>& textDelegate) {
    // A row or field that could not be made gives null, and the presenter stores that null. For
    // the new PIN or the confirmation this keeps Save disabled, since its rule needs both fields.
    auto field = row ? row->valueTextField() : nullptr;
    if (!field) return nullptr;
    row->nameLabel()->setAttributedText(
        StyledText::getAttributedText(getLocalizedString(titleKey), ornamentable::FontStyle::Body1));
    field->setPlaceholder(getLocalizedString(placeholderKey));
    field->setTag(rawValue(tag));
    field->decoratePIN();
    field->setReturnKeyType(returnKey);
    field->setSecureTextEntry(true);
    // Ties the field to its row as well as to the delegate: the presenter later reaches the row
    // through parentView() to show or hide errors.
    field->set(row, textDelegate);
    row->setCustomAccessibility();
    return field;
}

} // namespace

ChangePINViewManager::ChangePINViewManager(const std::shared_ptr<ChangePINPresenter>& presenter)
    : presenter_(presenter) {}

// A load without the account's security section never reaches here: the
// presenter's load pass ends with its error (the profile's own error when
// there is one, else the internal error) before the build, rather than the
// build checking it, so the debug line and the error are told once.
void ChangePINViewManager::build() {
    // The presenter is held weakly and may have lost its screen, so each link is checked; without
    // a stack nothing is built and the presenter's fields stay as they were.
    auto owner = presenter_.lock();
    auto screen = owner ? owner->changePINVC() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::StackViews;
    // Clearing first keeps a second build from adding a second form under the first.
    StackViews::clearStack(*stack);
    const bool hasPin = owner->hasPin();
    const bool handset = owner->isHandset();
    const auto textDelegate = owner->carrierTextFieldDelegate();
    // Captures the local stack pointer by reference, so it must not outlive this call.
    const auto sectionBreak = [&stack] { StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak); };

    if (handset) {
        StackViews::addHeader(*stack, getLocalizedString("AccountPreferences.RecoverPINTitle"));
        sectionBreak();
    }
    if (hasPin) {
        // The text-me row needs both a phone and an existing PIN; a phone on an account without a
        // PIN gets the header above but not this row.
        if (handset) {
            if (auto row = textPin()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
        }
        sectionBreak();
        StackViews::addHeader(*stack, getLocalizedString("AccountPreferences.ChangePINTitle"));
        sectionBreak();
        oldPin_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
        owner->setOldPinTextField(pinField(oldPin_, "Old.Pin", "Security.OldAnswer.Placeholder",
                                           FieldMaskConstant::maskTag200, platform::ReturnKeyType::next, textDelegate));
        sectionBreak();
    } else {
        oldPin_ = nullptr;
        // Clears any field left by an earlier build. Save's rule takes a null current-PIN field as
        // "none needed", whereas a stale one would still be read for its text and validity.
        owner->setOldPinTextField(nullptr);
    }
    newPin_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    owner->setNewpinTextField(pinField(newPin_, "ChangePIN.NewTitle", "Security.NewAnswer.Placeholder",
                                       FieldMaskConstant::maskTag201, platform::ReturnKeyType::next, textDelegate));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
    confirmPin_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    // The return key is "done" because this is the last field; the two before it use "next", and
    // the presenter moves the focus on for them.
    owner->setConfirmPintextField(pinField(confirmPin_, "ChangePIN.ConfirmPINTitle", "ChangePIN.ConfirmPin.Placeholder",
                                           FieldMaskConstant::maskTag202, platform::ReturnKeyType::done, textDelegate));
    sectionBreak();
    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    // The presenter's setter goes along with the two tap handlers so that it receives this build's
    // Save button, the one its field rule enables and disables.
    RecoveryFormRows::wireButtons(buttons_, owner, "Cancel", "Save", &ChangePINPresenter::cancelClicked,
                                  &ChangePINPresenter::saveClicked, &ChangePINPresenter::setSaveButton);
    if (auto row = requirements()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
}

std::shared_ptr<veltroui::ListRowTableViewCell01> ChangePINViewManager::textPin() {
    // The flag, not the pointer, records the attempt: a view that failed to load is remembered as
    // null and not tried again. It also keeps the tap recognizer from being added twice when the
    // form is rebuilt.
    if (textPinMade_) return textPin_;
    textPinMade_ = true;
    textPin_ = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (!textPin_) return nullptr;
    textPin_->titleLabel()->setText(getLocalizedString("Security.TextPIN.Text"));
    textPin_->titleLabel()->setTextAlignment(platform::TextAlignment::center);
    textPin_->titleLabel()->setTextColor(veltroui::Colors::appBlueColor());
    textPin_->contentView()->setBackgroundColor(platform::Color::white());
    // A strong capture would close a cycle: the presenter owns this manager, which owns the row,
    // whose recognizer holds the closure.
    std::weak_ptr<ChangePINPresenter> weak = presenter_;
    textPin_->contentView()->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
        if (auto owner = weak.lock()) owner->textMeMyPINClicked();
    }));
    return textPin_;
}

// Made once in the same way as textPin(); if the view cannot be had, build() leaves the
// requirements out and the rest of the form stands.
std::shared_ptr<veltroui::ListRowTableViewCell01> ChangePINViewManager::requirements() {
    if (requirementsMade_) return requirements_;
    requirementsMade_ = true;
    requirements_ =
        std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (requirements_) {
        requirements_->titleLabel()->setNumberOfLines(0);
        requirements_->titleLabel()->setAttributedText(veltroui::Formatters::bulletFormat(
            getLocalizedString("Pin.Requirements.Text"), 11, veltroui::Colors::appBlackColor()));
    }
    return requirements_;
}

} // namespace veltro
