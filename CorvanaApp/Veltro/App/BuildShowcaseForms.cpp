/*
 * Builds one screen from a static table that pairs each label with a decorator, a placeholder and
 * a starting value. When the view loads, each table entry becomes a labelled text field in a
 * vertical stack, followed by a security code row, a switch row and a picker row. All text fields
 * share one delegate object, which is given the screen as its validation delegate, so the return
 * key can move the focus along the list of fields. That list is filled in table order, so the
 * order of the table is also the order of focus.
 */
#include "CorvanaApp/Veltro/App/BuildShowcaseForms.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowPickerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <functional>
#include <string>
#include <vector>

namespace veltro {

namespace {

using Kind = TextFieldValidationType::Kind;

// One row of the form: its name, how its field is decorated, and a value it starts with.
struct FieldRow {
    const char* name;
    // Called with the row's field. Pointers to ValidatingField member functions and the closures
    // from kindOnly both fit this one type, since std::function invokes a member pointer on the
    // reference it is given.
    std::function<void(ValidatingField&)> decorate;
    const char* placeholder;
    const char* value;
};

// For kinds set through the validator alone, without a decorate method. The kind is captured by
// value because the closure stays in the static table long after this call has returned.
std::function<void(ValidatingField&)> kindOnly(Kind kind) {
    return [kind](ValidatingField& field) { field.setTextFieldValidator(TextFieldValidationType::make(kind)); };
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Several starting values deliberately miss their placeholder's format: "13/30" has a
// month 13 under MM/YY, and "1234" has four digits where five are asked for.
const std::vector<FieldRow>& fieldRows() {
    static const std::vector<FieldRow> rows{
        {"Nickname", &ValidatingField::decorateNickname, "Up to 14 characters", "My phone"},
        {"First name", &ValidatingField::decorateFirstName, "First name", ""},
        {"Last name", &ValidatingField::decorateLastName, "Last name", ""},
        {"Name on card", &ValidatingField::decorateName, "Name on card", ""},
        {"Email", &ValidatingField::decorateEmail, "name@example.com", "pat@example"},
        {"Phone number", &ValidatingField::decoratePhoneNumber, "10 digits", "5551234567"},
        {"Email or phone", &ValidatingField::decorateEmailOrPhone, "Email or phone", ""},
        {"User name", &ValidatingField::decorateUsername, "6 to 33 characters", ""},
        {"Password", &ValidatingField::decoratePassword, "Password", "Secret#1"},
        {"PIN", &ValidatingField::decoratePIN, "6 to 10 digits", "123456"},
        {"Card number", &ValidatingField::decorateCardNumber, "16 digits", "4111111111111111"},
        {"Expiration date", &ValidatingField::decorateExpDate, "MM/YY", "13/30"},
        {"Payment amount", &ValidatingField::decorateAmount, "Amount", ""},
        {"Routing number", &ValidatingField::decorateRoutingNumber, "9 digits", ""},
        {"Account number", &ValidatingField::decorateAccountNumber, "5 to 17 digits", "000123456789"},
        {"Address line 1", &ValidatingField::decorateAddress1, "Street", ""},
        {"Address line 2", &ValidatingField::decorateAddress2, "Apartment or unit", ""},
        {"City", &ValidatingField::decorateCity, "City", ""},
        {"State", &ValidatingField::decorateState, "Two letters", "TX"},
        {"ZIP code", &ValidatingField::decorateZip, "5 digits", "1234"},
        {"Date of birth", kindOnly(Kind::DOB), "MM/DD/YYYY", ""},
        {"Payment date", kindOnly(Kind::PaymentDate), "MM/DD/YYYY", ""},
        {"State name", kindOnly(Kind::State), "State", ""},
        {"Serial number (ESN)", kindOnly(Kind::ESN), "12 to 20 letters or digits", ""},
        {"Anything", &ValidatingField::decorateNone, "Any text", ""},
        {"Optional note", kindOnly(Kind::None), "Optional", ""},
    };
    return rows;
}

// The form; it keeps the shared delegate as a presenter would and moves the
// focus to the next field on the return key.
class FormScreen : public veltroui::BaseViewController, public TextFieldValidationDelegate {
public:
    void viewDidLoad() override {
        setTitle("Form fields");
        InputListRowCells::registerAll();
        auto stack = std::make_shared<platform::StackView>();
        stack->setAxis(platform::StackView::Axis::vertical);
        stack->setSpacing(2);
        view()->addSubview(stack);
        // shared_from_this needs the screen to be owned by a shared_ptr already, so this set-up
        // can't move into a constructor.
        delegate_ = CarrierTextFieldDelegate::make(shared_from_this());
        delegate_->setTextFieldValidationDelegate(std::dynamic_pointer_cast<FormScreen>(shared_from_this()));
        StackViewRowBuilders::addHeaderWithoutSubtitle(*stack, "Every field kind");
        for (const auto& row : fieldRows()) {
            auto cell = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
            // A row that could not be built is skipped whole, before either vector grows, so
            // fields_ and cells_ keep matching indexes.
            if (!cell) continue;
            cell->nameLabel()->setText(row.name);
            auto field = cell->valueTextField();
            row.decorate(*field);
            field->setPlaceholder(row.placeholder);
            field->setReturnKeyType(platform::ReturnKeyType::next);
            field->set(cell, delegate_);
            field->setValue(row.value);
            // The check reads the field back after setValue rather than looking at the table. A
            // field left empty is not validated here, so it does not open with a complaint about
            // input nobody has typed yet.
            if (!field->text().empty()) cell->validateInput();
            fields_.push_back(field);
            cells_.push_back(cell);
        }
        // Done after the loop because rows can be skipped: only now is it known which field came
        // last. It replaces the "next" key that the loop gave to every field.
        if (!fields_.empty()) fields_.back()->setReturnKeyType(platform::ReturnKeyType::done);

        StackViewRowBuilders::addHeaderWithoutSubtitle(*stack, "More rows");
        if (auto code = StackViewRowBuilders::addTextFieldWithInfoButtonView(*stack, true)) {
            auto field = code->textboxEntry();
            field->decorateCVV();
            field->setPlaceholder("Security code");
            field->set(code, delegate_);
            field->setValue("12");
            // The code is checked against a card number passed in here, and after setValue, so
            // that the check sees "12". This field is not added to fields_, so it takes no part in
            // the focus chain.
            code->validateCVVInput("4111111111111111");
            infoCell_ = code;
        }
        if (auto paperless = StackViewRowBuilders::addSwitchView(*stack)) {
            switchItem_ = Switch01Item::make({.id = "paperless", .title = "Paperless billing", .switchOn = true});
            paperless->configure(switchItem_);
            switchCell_ = paperless;
        }
        // The cast gives null when the nib yields nothing or a view of another class, and the
        // picker row is then left out.
        if (auto picker = std::dynamic_pointer_cast<ListRowPicker01TableViewCell>(
                Utils::getViewFromNib(ListRowPicker01TableViewCell::kNibName))) {
            pickerItem_ = ListRowPickerItem::make({.id = "state",
                                                   .title = "Billing state",
                                                   .subTitle = "Texas",
                                                   .pickerType = "State"});
            picker->configure(pickerItem_);
            picker->configure(PickerType::State, shared_from_this());
            // The recognizer hangs on the cell's own content view, so the tap handler holds the
            // cell weakly rather than keeping it alive from within. pickerCell_ is the owner that
            // lets lock() succeed while the screen exists.
            std::weak_ptr<ListRowPicker01TableViewCell> weakPicker = picker;
            picker->contentView()->addGestureRecognizer(
                std::make_shared<platform::TapGestureRecognizer>([weakPicker](platform::GestureRecognizer&) {
                    if (auto row = weakPicker.lock()) row->showPicker();
                }));
            veltroui::StackViews::addOptionalArrangedSubview(*stack, picker->contentView());
            pickerCell_ = picker;
        }
    }

    // Finds the field by address and focuses the one after it. With all 26 table rows built, i
    // runs from 0 to 24: return in field 0 focuses field 1, while the last field, index 25,
    // matches nothing and the focus is left alone. The same goes for a field outside the list. The
    // bound is written i + 1 < size so that an empty list does not underflow.
    void carrierTextFieldShouldReturn(platform::TextField& field) override {
        for (std::size_t i = 0; i + 1 < fields_.size(); ++i) {
            if (fields_[i].get() == &field) {
                fields_[i + 1]->becomeFirstResponder();
                return;
            }
        }
    }

private:
    // One delegate serves every text field on the screen, and this pointer keeps it alive as long
    // as the screen.
    std::shared_ptr<CarrierTextFieldDelegate> delegate_;
    std::vector<std::shared_ptr<ValidatingField>> fields_;
    // Parallel to fields_: the cell at an index contains the field at the same index.
    std::vector<std::shared_ptr<ListRowTextField01TableViewCell>> cells_;
    std::shared_ptr<TextfieldInfoButtonTableViewCell> infoCell_;
    std::shared_ptr<Switch01Item> switchItem_;
    std::shared_ptr<ListRowSwitch01TableViewCell> switchCell_;
    std::shared_ptr<ListRowPickerItem> pickerItem_;
    std::shared_ptr<ListRowPicker01TableViewCell> pickerCell_;
};

} // namespace

// Shared ownership is required, as viewDidLoad calls shared_from_this.
std::shared_ptr<platform::ViewController> BuildShowcaseForms::makeFormScreen() { return std::make_shared<FormScreen>(); }

} // namespace veltro
