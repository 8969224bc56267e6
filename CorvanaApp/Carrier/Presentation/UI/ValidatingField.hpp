#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "Platform/UI/TextField.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
class ImageView;
}

namespace veltro {

class CarrierTextFieldDelegate;
class ListRowTextFieldTableViewCell;

// The autofill hint a field gives the system.
enum class TextContentType {
    none,
    name,
    givenName,
    familyName,
    creditCardNumber,
    emailAddress,
    postalCode,
    username,
    password,
    telephoneNumber,
    streetAddressLine1,
    streetAddressLine2,
    addressCity,
    addressState,
};

// The text field of every form: a field kind (its validator), an error mark
// shown at its right edge while it is marked invalid and not being edited, an
// optional flag (an empty optional field is valid), a weak link to the row
// cell that hosts it, and one decorate operation per kind of input.
//
// The desktop has no number pad: a field whose keyboard is the number pad
// takes digits only, a decimal pad digits and one separator, a phone pad
// digits and "+*#()-". A field with secure entry from its decoration has a
// show switch (secureEntryToggle) that shows and hides the text; its host row
// places it beside the field. A card or account number shows only its last
// four digits while it is not being edited.
class ValidatingField : public platform::TextField {
public:
    static constexpr double kErrorImagePadding = 12.0;
    static constexpr const char* kErrorImageName = "icon-alert";

    // As made in code: no error mark.
    ValidatingField();
    // As an interface file makes it: set up with its error mark.
    static std::shared_ptr<ValidatingField> make();

    // --- The hosting cell and the shared delegate ------------------------------
    std::shared_ptr<ListRowTextFieldTableViewCell> parentView() const { return parentView_.lock(); }
    void setParentView(const std::shared_ptr<ListRowTextFieldTableViewCell>& cell) { parentView_ = cell; }
    // Records the row cell (weakly) and makes the delegate the field's text
    // delegate (nothing clears it). The delegate must be kept by its owner.
    void set(const std::shared_ptr<ListRowTextFieldTableViewCell>& parent,
             const std::shared_ptr<CarrierTextFieldDelegate>& textDelegate);

    // --- Kind and validity ---------------------------------------------------------
    const std::shared_ptr<const TextFieldValidator>& textFieldValidator() const { return validator_; }
    void setTextFieldValidator(std::shared_ptr<const TextFieldValidator> validator);
    // Whether the field is of that kind (false without a validator).
    bool hasKind(TextFieldValidationType::Kind kind) const;

    // The validity shown; every assignment updates the mark.
    bool valid() const { return valid_; }
    void setValid(bool valid);
    bool isOptionalField() const { return optional_; }
    void setOptionalField(bool optional) { optional_ = optional; }
    std::shared_ptr<platform::ImageView> errorImage() const { return errorImage_; }
    // Whether the error mark is on show (marked invalid, not being edited).
    bool showsErrorMark() const;

    // Without a validator: valid. Then the empty optional field is valid, else the kind decides.
    bool isValid() const;
    // A security code judged against the card number of the same form: any 3
    // or 4 digits while the number is not a valid card number, else exactly 4
    // digits for an American Express number and 3 for the others. False when
    // the field is not of the CVV kind. Digits always: three characters that
    // are not all digits ("12a") are no security code, and the form would
    // otherwise let one go to the server while the card number is unfinished.
    bool isCvvValid(const std::string& cardNumber) const;
    // Whether the field may hold the text (the kind's limit); false without a validator.
    bool shouldRestrict(const std::string& text) const;
    // Whether the typed or pasted text may go in: the kind's check and the
    // keyboard's keys; false without a validator.
    bool shouldRestrictLiveInput(const std::string& text) const;
    // Takes the error mark away; `valid` keeps its value.
    void clearValidity();

    // A value from outside the keyboard (a card scan, a stored value), in the
    // form the kind keeps ("3/2026" in an expiry field becomes "03/26").
    void setValue(const std::string& text);

    // --- Secure entry ----------------------------------------------------------------
    // The show switch; hidden unless a decoration turned secure entry on. A
    // phone's secure field shows each typed character for a moment before it
    // masks it; a desktop field masks it at once, so a person checks a PIN or
    // a security code they typed by showing it here. A screen with a switch of
    // its own for that (the sign-in screen) hides this one.
    std::shared_ptr<platform::Button> secureEntryToggle() const { return secureToggle_; }
    // Whether the show switch has the text on show.
    bool isSecureTextRevealed() const { return revealed_; }

    TextContentType textContentType() const { return contentType_; }
    void setTextContentType(TextContentType type);

    // --- Decorations: keyboard, content type, secure entry and kind in one call ---------
    void decorateNone();
    void decorateName();
    void decorateCardNumber();
    void decorateExpDate();
    void decorateAmount();
    void decorateAccountNumber();
    void decorateCVV();
    void decorateEmail();
    void decorateNickname();
    void decorateZip();
    void decoratePIN();
    void decorateUsername();
    void decoratePassword();
    void decorateRoutingNumber();
    void decoratePhoneNumber();
    void decorateEmailOrPhone();
    void decorateAddress1();
    void decorateAddress2();
    void decorateCity();
    void decorateState();
    void decorateFirstName();
    void decorateLastName();

    void awakeFromNib() override;
    // After a layout pass outside editing: a non-empty invalid text asks the
    // cell to show its error; the cell's floating title follows the text.
    void layoutSubviews() override;
    std::string displayText() const override;
    std::string spokenText() const override;
    // An amount is said as money ("$5.00"), also while it is keyed without its sign.
    std::string spokenValue() const override;
    // An amount is keyed in cents from the right: "5", "5.00" and "$5" are the
    // keys "500". A value that is no amount in dollars is keyed as written.
    std::string keysFor(const std::string& value) const override;
    // An amount in dollars written with more than two decimals: money has cents alone.
    std::optional<std::string> refusalOf(const std::string& value, const std::string& name) const override;

private:
    void setup();
    void updateValidStatus();
    // The mark taken away, and put on show; `setValid(bool)` runs one of them.
    void setValid();
    void setInvalid();
    void decorate(TextFieldValidationType::Kind kind, std::optional<platform::KeyboardType> keyboard,
                  std::optional<TextContentType> content, bool secure = false);
    void setSecureRevealed(bool revealed);
    void nameSecureToggle();
    bool showsLastDigitsOnly() const;

    std::shared_ptr<platform::ImageView> errorImage_;
    std::weak_ptr<ListRowTextFieldTableViewCell> parentView_;
    std::shared_ptr<const TextFieldValidator> validator_;
    bool valid_ = true;
    bool optional_ = false;
    bool setUp_ = false;
    TextContentType contentType_ = TextContentType::none;
    std::shared_ptr<platform::Button> secureToggle_;
    bool revealed_ = false;
};

// Gives a number-pad, decimal-pad or phone-pad field (once) a bar above the
// keyboard with one button that acts as the return key: the localised "Next"
// when the field's return key is next, else the localised "Done". "Next" is
// looked up too: left as the English word it stood alone in a Spanish form.
// A tap asks the field's delegate textFieldShouldReturn.
void addHideKeyboardToolbar(platform::TextField& field);

} // namespace veltro
