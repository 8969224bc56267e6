#pragma once

namespace platform {

// The keyboard a text input asks for. A desktop keyboard has every key, so the
// kinds matter to filters and to tests, not to typing.
enum class KeyboardType {
    standard,
    asciiCapable,
    numbersAndPunctuation,
    url,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad,
};

enum class ReturnKeyType { standard, go, next, done, search, send };

// When a text field shows an accessory view or the clear button.
enum class TextFieldViewMode { never, whileEditing, unlessEditing, always };

} // namespace platform
