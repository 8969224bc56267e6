#pragma once

#include "Platform/UI/DriverResult.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TextField;
class TextView;

// A line of text typed for a field or a text view of the numbered outline,
// put in place of what it holds as a person selects all of it and types over
// it: the old text goes in one edit, the new one goes in a key at a time (the
// keys the field takes for it), and the field is left. A text is all or
// nothing: when the field refuses one of its keys, or the line holds a
// character no keyboard types (a Tab, a control character, bytes that are not
// UTF-8), the field gets its old text back and the answer says, in the
// device's language, which character or which limit refused it and what the
// field kept (DriverResult::words).
class OutlineTyping {
public:
    // The first character of `text` that is no text a person types (a
    // control character, a line separator, a code point no script assigns,
    // ill-formed UTF-8), named as the person reads it ("a Tab", "Ctrl-A");
    // nothing when every character is text.
    static std::optional<std::string> untypable(const std::string& text);

    // Types `text` over what the field (named `name`) holds; the field has the focus already.
    static DriverResult typeOver(const std::shared_ptr<TextField>& field, const std::string& name,
                                 const std::string& text);
    static DriverResult typeOver(const std::shared_ptr<TextView>& view, const std::string& name,
                                 const std::string& text);

    // "Name keeps "Ann Lee".", "Name stays empty.", or for a secret "Password keeps what it held.".
    static std::string kept(const std::string& name, const std::string& shown, bool secret);
};

} // namespace platform
