#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowCacheTableViewCell.hpp"
#include "Platform/UI/ControlActions.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Label;
class StackView;
class View;
}

namespace veltro {

class ErrorSpacingView;
class ListRowTextFieldItem;
class ValidatingField;

// The base of every row whose input is one ValidatingField bound to a
// ListRowTextFieldItem: it shows the item's edited value, tells the item's
// callbacks of every edit once, keeps the edited value in the item, shows
// and hides the red error text under the field and fades a floating title in
// above the field while it holds text. Concrete rows make the views and hand
// them over in awakeFromNib.
class ListRowTextFieldTableViewCell : public ListRowCacheTableViewCell {
public:
    // The gap under the field while no error text shows.
    static constexpr double kErrorSpacing = 15.0;

    ListRowTextFieldTableViewCell();

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

    // The field's text differs from the item's starting value.
    bool hasValueChanged() const override;
    // A text becomes the item's edited value and is told to the text callback.
    void updateCache(const std::any& value) override;
    void setCellValidity(bool valid) override;
    void clearCellValidity() override;

    // Decides and shows the error state: an empty field counts as valid (an
    // error text already shown stays); a valid field hides the error; else
    // the message given, or the kind's own, shows (no text: only the mark).
    virtual void validateInput(std::optional<std::string> errorMessage = std::nullopt);
    // The same with the security-code rule against the form's card number.
    virtual void validateCVVInput(const std::string& card, std::optional<std::string> errorMessage = std::nullopt);
    // A non-empty text shows under the field; none only marks the field invalid.
    virtual void showError(std::optional<std::string> text);
    virtual void hideError();
    virtual void setupErrorLabel();
    // The caption over the field: its placeholder while the field holds text.
    // A row that has captions keeps their line's room with or without one, so
    // nothing under it moves as the caption comes and goes.
    virtual void showHeadPlaceholder();
    virtual void hideHeadPlaceholder();
    bool showsHeadPlaceholder() const;

    virtual std::shared_ptr<ValidatingField> getTextField() const { return textField_; }
    virtual bool isInputValid() const;
    virtual void setTextField(const std::shared_ptr<ValidatingField>& validatingTextField);
    // The read-only look: no touches, a clear background.
    virtual void disableTextField(const std::shared_ptr<ValidatingField>& validatingField);
    // The editing-changed handler: the item's callbacks hear each edit once.
    // No row attaches a second handler of its own calling the item's
    // `textFieldChanged` and `textFieldChangedIsValid` again, which would
    // make the item hear every edit twice: a form that acts on each
    // change (enabling Continue, counting its edits) would act twice for one
    // keystroke. The rows reach the item through textFieldRowItem().
    virtual void textFieldChanged();

    std::shared_ptr<ListRowTextFieldItem> textFieldRowItem() const { return textFieldRowItem_; }
    std::shared_ptr<platform::Label> errorLabelHolder() const { return errorLabelHolder_; }
    std::shared_ptr<platform::Label> headPlaceholder() const { return headPlaceholder_; }
    std::shared_ptr<ErrorSpacingView> errorShowHide() const { return errorShowHide_; }
    bool showHeadPlaceHolder() const { return showHeadPlaceHolder_; }
    void setShowHeadPlaceHolder(bool show);
    int textKeyboardType() const { return textKeyboardType_; }
    const std::function<void(bool)>& validatingTextFieldChangedIsValid() const { return changedIsValid_; }
    const std::function<void(const std::string&)>& validatingTextFieldChanged() const { return changed_; }

protected:
    // What the row's views are, handed over by the concrete row.
    void setErrorLabelHolder(std::shared_ptr<platform::Label> label) { errorLabelHolder_ = std::move(label); }
    void setHeadPlaceholder(std::shared_ptr<platform::Label> label) { headPlaceholder_ = std::move(label); }
    void setErrorShowHide(std::shared_ptr<ErrorSpacingView> spacing) { errorShowHide_ = std::move(spacing); }
    // Hands over the row's field, error label, heading (if any) and error
    // spacing, makes the field editable and starts with the error hidden.
    void bindFieldViews(const std::shared_ptr<ValidatingField>& field, std::shared_ptr<platform::Label> errorLabel,
                        std::shared_ptr<platform::Label> headPlaceholder, std::shared_ptr<ErrorSpacingView> spacing);
    // The field with its show switch (unless `withToggle` is false: the cell
    // places it) and any views after it, in a row.
    static std::shared_ptr<platform::StackView> makeFieldRow(const std::shared_ptr<ValidatingField>& field,
                                                             const std::vector<std::shared_ptr<platform::View>>& after = {},
                                                             bool withToggle = true);
    // The keyboard of a raw value (an unknown one gives the default keyboard).
    static void applyKeyboardType(ValidatingField& field, int rawValue);
    // Whether awakeFromNib already ran (it wires once).
    bool markAwake();
    // The field's own hint (a picker-filled field's "choose from a list"): an
    // error shown says its text in the hint's place, and the hint comes back
    // once the error is hidden.
    void setRestingAccessibilityHint(std::string hint);

private:
    void listenToField();
    void keepCaptionRoom();

    std::shared_ptr<ListRowTextFieldItem> textFieldRowItem_;
    std::shared_ptr<ValidatingField> textField_;
    std::shared_ptr<platform::Label> errorLabelHolder_;
    std::shared_ptr<platform::Label> headPlaceholder_;
    bool showHeadPlaceHolder_ = false;
    std::shared_ptr<ErrorSpacingView> errorShowHide_;
    std::function<void(bool)> changedIsValid_;
    std::function<void(const std::string&)> changed_;
    int textKeyboardType_ = 0;
    std::string restingHint_;
    std::weak_ptr<ValidatingField> listenedField_;
    platform::ControlActions::Token listenToken_ = 0;
    bool awake_ = false;
};

} // namespace veltro
