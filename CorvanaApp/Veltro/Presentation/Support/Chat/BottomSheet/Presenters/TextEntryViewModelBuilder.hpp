#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "Platform/UI/TextInputTraits.hpp"

#include <memory>
#include <string>

namespace veltro {

class TextEntryPresenter;

// The text entry panel's rows: the field of the form's kind, then Cancel and Continue.
class TextEntryViewModelBuilder {
public:
    explicit TextEntryViewModelBuilder(std::shared_ptr<TextEntryPresenter> presenter);

    // The kind's localised placeholder; "" for another form.
    std::string placeholder() const;
    // The kind of the field; Empty for another form.
    std::shared_ptr<const TextFieldValidationType> validator() const;
    void build();

private:
    platform::KeyboardType keyboardType() const;

    std::shared_ptr<TextEntryPresenter> presenter_;
};

} // namespace veltro
