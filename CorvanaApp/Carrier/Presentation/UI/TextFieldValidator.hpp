#pragma once

#include <string>

namespace veltro {

// The rules of one kind of form field: which complete text is valid, how much
// text the field may hold, which characters may be typed, and the error text.
class TextFieldValidator {
public:
    virtual ~TextFieldValidator() = default;
    virtual bool validateInput(const std::string& text) const = 0;
    // The kind's name; components tell kinds apart by it.
    virtual std::string getRawValue() const = 0;
    // False when the field may not hold the text (the edit is refused).
    virtual bool restrictInput(const std::string& text) const = 0;
    virtual bool liveInputCheck(const std::string& text) const = 0;
    // The localised error text, or "" for a kind without one.
    virtual std::string getErrorMessage() const = 0;
};

} // namespace veltro
