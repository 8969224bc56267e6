#pragma once

#include <memory>
#include <string>

namespace platform {
class Button;
class Label;
class Switch;
}

namespace veltro {

class CreditCardOwnershipView;
class ValidatingField;

// The edit controls of one wallet row, found by the stored method's id. The
// controls live in the row's views; the record only points at them.
// Besides the six edit controls it keeps the method's id, so that a row is
// found by the method it edits rather than by its place in the list, and the
// row's remove button and save notice, so that the row's other controls are
// reached through the same record (the tests tap and read them there).
class ManagePaymentView {
public:
    std::string methodId;
    std::shared_ptr<ValidatingField> expirationDate;
    std::shared_ptr<ValidatingField> zipCode;
    std::shared_ptr<ValidatingField> nickname;
    std::shared_ptr<platform::Switch> primarySwitch;
    std::shared_ptr<platform::Button> saveButton;
    std::shared_ptr<platform::Button> removeButton;
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView;
    // Why the row cannot be saved, shown above its buttons; hidden otherwise.
    std::shared_ptr<platform::Label> saveNotice;
};

} // namespace veltro
