/*
 * Runs a form's text field: a decoration picks keyboard, autofill hint, secrecy and validator, and
 * the validator's kind then steers what may be typed, what counts as valid and how the text is
 * shown and spoken. The stored text stays whole; masking and money wording are worked out when
 * they are asked for. Validity has two sides: isValid() judges the present text, while valid_ and
 * the error mark hold what was last assigned. A layout pass links them by asking the host cell to
 * validate. A free function adds the bar that stands in for a return key.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/BlockBarButtonItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

#include <cctype>
#include <optional>
#include <string_view>

namespace veltro {

namespace {

using Kind = TextFieldValidationType::Kind;
using Keyboard = platform::KeyboardType;

constexpr double kErrorIconSize = 20.0;
constexpr const char* kSecureShowKey = "SecureEntry.Show.Button";
constexpr const char* kSecureHideKey = "SecureEntry.Hide.Button";
constexpr const char* kLastDigitsMask = "\u2022\u2022\u2022\u2022 ";
// Money is written to the cent.
constexpr std::size_t kAmountDecimals = 2;

// Empty text passes, as it holds nothing that is not allowed. The test goes byte by byte, so a
// character outside ASCII fails on its first byte when the allowed set is plain ASCII.
bool onlyCharactersOf(const std::string& text, std::string_view allowed) {
    for (char c : text) {
        if (allowed.find(c) == std::string_view::npos) return false;
    }
    return true;
}

// The keys of the keyboard a field asks for: what a desktop keyboard may type into it.
bool keyboardHasKeys(Keyboard keyboard, const std::string& text) {
    static constexpr std::string_view kDigits = "0123456789";
    switch (keyboard) {
        case Keyboard::numberPad: return onlyCharactersOf(text, kDigits);
        case Keyboard::decimalPad: return onlyCharactersOf(text, "0123456789.,");
        case Keyboard::phonePad: return onlyCharactersOf(text, "0123456789+*#()-");
        default: return true;
    }
}

} // namespace

// The toggle exists from construction on, so the other methods use it without a null check. The
// error image does not: it is null until setup() has run.
ValidatingField::ValidatingField() {
    secureToggle_ = std::make_shared<platform::Button>();
    secureToggle_->setTitle(getLocalizedString(kSecureShowKey));
    secureToggle_->setHidden(true);
    secureToggle_->setAccessibilityIdentifier("secureEntryToggle");
}

// The field must be owned by a shared pointer, because secure decoration and layout call
// shared_from_this().
std::shared_ptr<ValidatingField> ValidatingField::make() {
    auto field = std::make_shared<ValidatingField>();
    field->awakeFromNib();
    return field;
}

void ValidatingField::awakeFromNib() {
    platform::TextField::awakeFromNib();
    setup();
}

// "icon-alert" is one of the application's own images and always shipped, so
// the set-up never stops for want of it; the desktop's image view draws the
// picture in the frame it is given, hence the fixed icon size.
void ValidatingField::setup() {
    // Waking twice keeps the first error image. showsErrorMark() compares pointers, so a second
    // image would make a mark already on show go unrecognised.
    if (setUp_) return;
    setUp_ = true;
    // The frame is 20 + 12 = 32 wide and 20 high; the extra width is the padding.
    errorImage_ = std::make_shared<platform::ImageView>(
        platform::Rect{0, 0, kErrorIconSize + kErrorImagePadding, kErrorIconSize});
    errorImage_->setImageNamed(kErrorImageName);
    errorImage_->setAccessibilityIdentifier(kErrorImageName);
    setRightView(nullptr, platform::TextFieldViewMode::unlessEditing);
    setTextColor(veltroui::Colors::appBlackColor());
}

void ValidatingField::set(const std::shared_ptr<ListRowTextFieldTableViewCell>& parent,
                          const std::shared_ptr<CarrierTextFieldDelegate>& textDelegate) {
    parentView_ = parent;
    setDelegate(textDelegate);
}

// Redraws because the kind decides whether displayText() masks the number. The validity flag and
// the mark stay as they were, even if the new validator judges the text differently.
void ValidatingField::setTextFieldValidator(std::shared_ptr<const TextFieldValidator> validator) {
    validator_ = std::move(validator);
    setNeedsDisplay();
}

bool ValidatingField::hasKind(Kind kind) const { return TextFieldValidationType::isKind(validator_.get(), kind); }

// The mark is updated even when the value is unchanged: after clearValidity(), setValid(false)
// brings it back although valid_ was false all along.
void ValidatingField::setValid(bool valid) {
    valid_ = valid;
    updateValidStatus();
}

void ValidatingField::updateValidStatus() {
    if (valid_) {
        setValid();
    } else {
        setInvalid();
    }
}

void ValidatingField::setValid() { setRightView(nullptr, platform::TextFieldViewMode::unlessEditing); }

// The mark shows only while the field is not being edited (the right view's mode).
void ValidatingField::setInvalid() { setRightView(errorImage_, platform::TextFieldViewMode::unlessEditing); }

// The null check comes first because before setup() both the right view and the error image can be
// null, and two nulls would compare equal.
bool ValidatingField::showsErrorMark() const {
    return rightView() && rightView() == errorImage_ && !isEditing();
}

// Unlike setValid(true) this leaves valid_ alone, so valid() can be false with no mark on show.
void ValidatingField::clearValidity() { setRightView(nullptr, platform::TextFieldViewMode::unlessEditing); }

// The optional case must come before the validator, since a kind such as Empty refuses blank text.
// Only text of no characters is let through here: a single space in an optional field still goes
// to the validator.
bool ValidatingField::isValid() const {
    if (!validator_) return true;
    if (optional_ && text().empty()) return true;
    return validator_->validateInput(text());
}

// The code is checked for digits as well as for its length: three or four
// letters are no security code, whatever the card number, and the server
// refuses them after the person has pressed Pay.
bool ValidatingField::isCvvValid(const std::string& cardNumber) const {
    // The :: prefix reaches the free function; without it the member of the same name would hide
    // it. With an unfinished card number "123" and "1234" both pass. With a valid American Express
    // number only "1234" does, and with any other valid number only "123".
    if (!hasKind(Kind::CVV)) return false;
    if (!::veltro::isValidCardNumber(cardNumber)) return ::veltro::isCvvValid(text());
    const bool amex = rizirara::CardType(rizirara::CardType::Case::americanExpress, cardNumber).isValid();
    return ::veltro::isCvvValid(text()) && platform::Graphemes::count(text()) == (amex ? 4u : 3u);
}

// True lets the text in, whatever the name suggests, and so it does in the live check below. With
// no validator set both answer false, so a caller that obeys them accepts no text.
bool ValidatingField::shouldRestrict(const std::string& text) const {
    return validator_ && validator_->restrictInput(text);
}

bool ValidatingField::shouldRestrictLiveInput(const std::string& text) const {
    // Both checks must agree: on a number pad "12a" is refused for its letter even if the kind
    // would take it.
    return validator_ && validator_->liveInputCheck(text) && keyboardHasKeys(keyboardType(), text);
}

void ValidatingField::setValue(const std::string& text) {
    // Only a TextFieldValidationType can normalise. With another validator, or none, the cast
    // gives null and the text goes in as it came. Neither path checks validity.
    if (auto kind = std::dynamic_pointer_cast<const TextFieldValidationType>(validator_)) {
        setText(kind->normalizedValue(text));
    } else {
        setText(text);
    }
}

// The title is set before nameSecureToggle(), which reads it back to build the spoken name.
void ValidatingField::setSecureRevealed(bool revealed) {
    revealed_ = revealed;
    setSecureTextEntry(!revealed);
    secureToggle_->setTitle(getLocalizedString(revealed ? kSecureHideKey : kSecureShowKey));
    nameSecureToggle();
}

// A form has several secret fields, each with its "Show": the toggle names its field too.
void ValidatingField::nameSecureToggle() {
    // The name is a snapshot, such as "Show PIN" for a field labelled "PIN". A label or
    // placeholder changed after decoration reaches it only when the toggle is next pressed or the
    // field is decorated again.
    const std::string title = secureToggle_->title(platform::ControlState::normal).value_or("");
    const std::string field = accessibilityLabel().empty() ? placeholder() : accessibilityLabel();
    secureToggle_->setAccessibilityLabel(field.empty() ? title : title + " " + field);
}

void ValidatingField::setTextContentType(TextContentType type) { assign(contentType_, type); }

// An absent keyboard or content type keeps the field's present one. Likewise secure only turns
// secure entry on: false leaves the secrecy and the toggle as they are.
void ValidatingField::decorate(Kind kind, std::optional<Keyboard> keyboard, std::optional<TextContentType> content,
                               bool secure) {
    if (keyboard) setKeyboardType(*keyboard);
    if (content) setTextContentType(*content);
    if (secure) {
        // The action is added once, however often the field is decorated; two actions would flip
        // the text twice per press and seem to do nothing. The closure holds the field weakly
        // because the field owns the toggle that owns the closure.
        if (secureToggle_->actionCount(platform::ControlEvent::touchUpInside) == 0) {
            std::weak_ptr<ValidatingField> weak = std::static_pointer_cast<ValidatingField>(shared_from_this());
            secureToggle_->addAction(platform::ControlEvent::touchUpInside, [weak] {
                if (auto self = weak.lock()) self->setSecureRevealed(!self->revealed_);
            });
        }
        // Decorating again hides text that was on show, so flag, secrecy and title start out in
        // step.
        revealed_ = false;
        setSecureTextEntry(true);
        secureToggle_->setTitle(getLocalizedString(kSecureShowKey));
        secureToggle_->setHidden(false);
        nameSecureToggle();
    }
    setTextFieldValidator(TextFieldValidationType::make(kind));
}

// Uses Kind::Empty, not Kind::None: blank text and emoji are still refused.
void ValidatingField::decorateNone() { decorate(Kind::Empty, Keyboard::standard, std::nullopt); }
void ValidatingField::decorateName() { decorate(Kind::Name, Keyboard::asciiCapable, TextContentType::name); }
void ValidatingField::decorateCardNumber() {
    decorate(Kind::CardNumber, Keyboard::numberPad, TextContentType::creditCardNumber);
}
void ValidatingField::decorateExpDate() { decorate(Kind::ExpDate, Keyboard::numberPad, std::nullopt); }
// The number pad has no point, so an amount is typed as digits alone; keysFor() turns a written
// amount into those digits.
void ValidatingField::decorateAmount() { decorate(Kind::Amount, Keyboard::numberPad, std::nullopt); }
void ValidatingField::decorateAccountNumber() { decorate(Kind::AccountNumber, Keyboard::numberPad, std::nullopt); }
void ValidatingField::decorateCVV() { decorate(Kind::CVV, Keyboard::numberPad, std::nullopt, true); }
void ValidatingField::decorateEmail() {
    decorate(Kind::Email, Keyboard::emailAddress, TextContentType::emailAddress);
}
void ValidatingField::decorateNickname() { decorate(Kind::NickName, Keyboard::asciiCapable, std::nullopt); }
void ValidatingField::decorateZip() { decorate(Kind::ZIP, Keyboard::numberPad, TextContentType::postalCode); }
void ValidatingField::decoratePIN() { decorate(Kind::Pin, Keyboard::numberPad, std::nullopt, true); }
void ValidatingField::decorateUsername() {
    decorate(Kind::Username, Keyboard::emailAddress, TextContentType::username);
}
// Any non-blank text without emoji: the password rules are the server's.
void ValidatingField::decoratePassword() {
    decorate(Kind::Empty, Keyboard::standard, TextContentType::password, true);
}
void ValidatingField::decorateRoutingNumber() { decorate(Kind::RoutingNumber, Keyboard::numberPad, std::nullopt); }
void ValidatingField::decoratePhoneNumber() {
    decorate(Kind::PhoneNumber, Keyboard::phonePad, TextContentType::telephoneNumber);
}
void ValidatingField::decorateEmailOrPhone() { decorate(Kind::EmailOrPhone, Keyboard::emailAddress, std::nullopt); }
// This and the remaining decorations name no keyboard, so the one already set on the field stays.
void ValidatingField::decorateAddress1() {
    decorate(Kind::Empty, std::nullopt, TextContentType::streetAddressLine1);
}
void ValidatingField::decorateAddress2() {
    decorate(Kind::Empty, std::nullopt, TextContentType::streetAddressLine2);
}
void ValidatingField::decorateCity() { decorate(Kind::Empty, std::nullopt, TextContentType::addressCity); }
void ValidatingField::decorateState() { decorate(Kind::TwoLetterState, std::nullopt, TextContentType::addressState); }
void ValidatingField::decorateFirstName() { decorate(Kind::Name, std::nullopt, TextContentType::givenName); }
void ValidatingField::decorateLastName() { decorate(Kind::Name, std::nullopt, TextContentType::familyName); }

void ValidatingField::layoutSubviews() {
    platform::TextField::layoutSubviews();
    // The link is weak, so a field without a living host cell skips both validation and the
    // floating title.
    auto cell = parentView();
    if (!cell) return;
    // Keeps the field alive until the method ends, even if the cell's calls below drop its last
    // other owner.
    auto self = shared_from_this();
    // Empty text is not reported here, nor is text still being edited or in a field that takes no
    // input.
    if (isUserInteractionEnabled() && !text().empty() && !isEditing() && !isValid()) {
        cell->validateInput();
    }
    if (!text().empty()) {
        cell->showHeadPlaceholder();
    } else {
        cell->hideHeadPlaceholder();
    }
}

// A desktop window is often in view of others or shared on a call: a card or
// account number once typed needs no more on show than a saved card gives.
bool ValidatingField::showsLastDigitsOnly() const {
    // Four characters or fewer are shown whole, since the last four would be all of them. Secure
    // fields are left to the base class's own masking.
    return (hasKind(Kind::CardNumber) || hasKind(Kind::AccountNumber)) && !isEditing() && !isSecureTextEntry() &&
           platform::Graphemes::count(text()) > 4;
}

std::string ValidatingField::displayText() const {
    if (!showsLastDigitsOnly()) return platform::TextField::displayText();
    // More than four characters are certain here, so stepping back four from the end stays in
    // range. "123456789" becomes the bullets, a space and "6789".
    const auto characters = platform::Graphemes::split(text());
    std::string last;
    for (auto it = characters.end() - 4; it != characters.end(); ++it) last += *it;
    return kLastDigitsMask + last;
}

std::string ValidatingField::keysFor(const std::string& value) const {
    if (!hasKind(TextFieldValidationType::Kind::Amount)) return platform::TextField::keysFor(value);
    std::string whole;
    std::optional<std::string> cents;
    for (const char c : value) {
        // Dollar signs, commas and spaces are skipped wherever they stand, so "$1,234.5" is read
        // as "1234" and "5" and gives "123450".
        if (c == '$' || c == ',' || c == ' ') continue;
        if (c == '.' && !cents) {
            // An engaged but empty value records that the point was seen. A second point then
            // fails both tests and the value goes back as written.
            cents.emplace();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            (cents ? *cents : whole) += c;
        } else {
            return value;
        }
    }
    // Text without a digit, such as "$" or ".", is no amount and is returned untouched.
    if (whole.empty() && (!cents || cents->empty())) return value;
    if (cents && cents->size() > 2) return value;
    auto fraction = cents.value_or("");
    // Cents are filled on the right: "5" and "5." both give "500", and ".5" gives "050" with the
    // zero put in for the missing dollars.
    fraction.resize(2, '0');
    return (whole.empty() ? "0" : whole) + fraction;
}

// Reads the text by the same rules as keysFor() but only counts digits. An empty result means no
// objection from here, not that the amount is valid.
std::optional<std::string> ValidatingField::refusalOf(const std::string& value, const std::string& name) const {
    if (!hasKind(TextFieldValidationType::Kind::Amount)) return std::nullopt;
    std::size_t digits = 0;
    std::optional<std::size_t> decimals;
    for (const char c : value) {
        if (c == '$' || c == ',' || c == ' ') continue;
        if (c == '.' && !decimals) {
            decimals = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            if (decimals) ++*decimals;
        } else {
            return std::nullopt;  // no amount: its keys tell which one the field refuses
        }
    }
    // The test for a missing point guards the dereference after it. Digits count whatever their
    // value: "5.00" passes, while "5.000" is refused for its third decimal.
    if (digits == 0 || !decimals || *decimals <= kAmountDecimals) return std::nullopt;
    return platform::StringTable::format("%@ takes at most %@ digits after the point.",
                                         {name, std::to_string(kAmountDecimals)});
}

// Speaks the masked text in place of the full number, after the field's label or placeholder. An
// accessibility value set on the field takes precedence over the mask.
std::string ValidatingField::spokenText() const {
    if (!showsLastDigitsOnly()) return platform::TextField::spokenText();
    const std::string label = accessibilityLabel().empty() ? placeholder() : accessibilityLabel();
    const std::string value = accessibilityValue().empty() ? displayText() : accessibilityValue();
    return label.empty() ? value : label + ", " + value;
}

std::string ValidatingField::spokenValue() const {
    // The base class answers for other kinds, for a field with an accessibility value of its own
    // and for a secure field, so a hidden amount is not formatted and read out here.
    if (!hasKind(Kind::Amount) || !accessibilityValue().empty() || isSecureTextEntry()) {
        return platform::TextField::spokenValue();
    }
    return veltroui::Formatters::formatForCurrencyDisplay(text());
}

// Call it after the keyboard type and return key are set: both are read once here. Other keyboards
// get no bar, and a field that already has an accessory view keeps it, so a later call does not
// change the title.
void addHideKeyboardToolbar(platform::TextField& field) {
    const auto keyboard = field.keyboardType();
    if (keyboard != Keyboard::numberPad && keyboard != Keyboard::decimalPad && keyboard != Keyboard::phonePad) return;
    if (field.inputAccessoryView()) return;
    const double width = platform::Screen::main()->bounds().width;
    auto toolbar = std::make_shared<platform::Toolbar>(platform::Rect{0, 0, width, 50});
    // The Done button's closure holds its field weakly: the field holds the
    // toolbar that holds the button, so a strong hold would be a ring that
    // keeps the field alive after its screen has gone.
    std::weak_ptr<platform::TextField> weak =
        std::static_pointer_cast<platform::TextField>(field.shared_from_this());
    // "Next" goes through the string table as "Done" does: left in English it
    // stood beside the Spanish "Listo" of the same form's other fields.
    const std::string title =
        getLocalizedString(field.returnKeyType() == platform::ReturnKeyType::next ? "Next" : "Done");
    // The delegate is looked up at the tap, so one set or replaced after the bar was built is the
    // one asked. Without a delegate the tap does nothing.
    auto button = std::make_shared<BlockBarButtonItem>(title, platform::BarButtonItem::Style::plain, [weak] {
        auto target = weak.lock();
        if (!target) return;
        if (auto delegate = target->delegate()) delegate->textFieldShouldReturn(*target);
    });
    // The flexible space comes first and pushes the button to the far end of the bar.
    toolbar->setItems({platform::BarButtonItem::system(platform::BarButtonItem::SystemItem::flexibleSpace), button});
    // Built 50 points high, then brought to the height its bar wants.
    toolbar->setFrame({0, 0, width, toolbar->contentFittingHeight(width)});
    field.setInputAccessoryView(toolbar);
}

} // namespace veltro
