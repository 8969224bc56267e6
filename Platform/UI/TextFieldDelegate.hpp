#pragma once

#include "Platform/UI/TextRange.hpp"

#include <string>

namespace platform {

class TextField;

// Asked by a text field before and after each step of editing. Ranges are in
// user-perceived characters (graphemes).
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) {}
    virtual bool textFieldShouldChangeCharacters(TextField&, TextRange, const std::string&) { return true; }
    // After an edit the delegate agreed to has been applied, before the
    // field's editingChanged actions run.
    virtual void textFieldDidChange(TextField&) {}
    virtual bool textFieldShouldClear(TextField&) { return true; }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
    // Whether the field's value is picked from a panel this delegate opens as
    // the field begins editing, instead of typed.
    virtual bool textFieldPicksItsValue(const TextField&) const { return false; }
};

} // namespace platform
