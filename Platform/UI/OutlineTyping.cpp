#include "Platform/UI/OutlineTyping.hpp"

#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <cstdio>
#include <utility>
#include <vector>

namespace platform {

namespace outline_typing {

// The outline's own words, in the device's language: each key is the English text itself.
std::string said(const std::string& english, const std::vector<std::string>& values = {}) {
    return StringTable::format(english, values);
}

// How long a kept value is quoted before it is cut short.
constexpr std::size_t kQuotedCharacters = 60;

// A control character as a person names the key that types it.
std::string controlName(char32_t c) {
    if (c == U'\t') return said("a Tab");
    if (c == 0x1B) return said("Escape");
    if (c == 0x7F) return said("Delete");
    if (c == U'\n' || c == U'\r') return said("a line break");
    if (c < 0x20) return "Ctrl-" + std::string(1, static_cast<char>('@' + c));
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

// A refused key as the person reads it.
std::string keyName(const std::string& key) {
    if (key == " ") return said("a space");
    return "\"" + key + "\"";
}

// What one kind of text input needs for typing over its text.
struct FieldInput {
    std::shared_ptr<TextField> input;
    std::string text() const { return input->text(); }
    bool editing() const { return input->isEditing(); }
    std::string keysFor(const std::string& value) const { return input->keysFor(value); }
    DriverResult edit(TextRange range, const std::string& replacement) const {
        return UIDriver::editText(input, range, replacement);
    }
    DriverResult type(const std::string& key) const { return UIDriver::typeText(input, key); }
    DriverResult leave() const { return UIDriver::endEditing(input); }
    void set(const std::string& value) const { input->setText(value); }
    std::string shown() const { return input->displayText(); }
    bool secret() const { return input->isSecureTextEntry(); }
    std::optional<std::string> refusalOf(const std::string& value, const std::string& name) const {
        return input->refusalOf(value, name);
    }
};

struct ViewInput {
    std::shared_ptr<TextView> input;
    std::string text() const { return input->text(); }
    bool editing() const { return input->isEditing(); }
    std::string keysFor(const std::string& value) const { return value; }
    DriverResult edit(TextRange range, const std::string& replacement) const {
        return UIDriver::editText(input, range, replacement);
    }
    DriverResult type(const std::string& key) const { return UIDriver::typeText(input, key); }
    DriverResult leave() const {
        if (input->isEditing()) input->resignFirstResponder();
        return DriverResult::done();
    }
    void set(const std::string& value) const { input->setText(value); }
    std::string shown() const { return input->text(); }
    bool secret() const { return false; }
    std::optional<std::string> refusalOf(const std::string&, const std::string&) const { return std::nullopt; }
};

// Why the key at `refusedKey` did not go in while the input held `held`
// characters: the input takes that key with one character fewer (a limit),
// or it does not take the key at all. The probe's edits are undone with the
// rest of the typing.
template <typename Input>
std::string whyRefused(const Input& input, const std::string& name, const std::string& refusedKey) {
    const auto held = Graphemes::count(input.text());
    if (held > 0 && input.editing() && input.edit({held - 1, 1}, "") && input.editing()) {
        const auto end = Graphemes::count(input.text());
        if (input.edit({end, 0}, refusedKey)) return said("%@ holds at most %@ characters.", {name, std::to_string(held)});
    }
    return said("%@ does not take %@.", {name, keyName(refusedKey)});
}

// Puts `before` back through the keys, as a person retypes it, so that the
// screen hears it as it heard the typing; as one edit, or set, when the keys
// do not give it back.
template <typename Input>
void giveBack(const Input& input, const std::string& before) {
    if (input.text() == before) return;
    if (const auto count = Graphemes::count(input.text()); count > 0) input.edit({0, count}, "");
    for (const auto& key : Graphemes::split(input.keysFor(before))) {
        if (!input.type(key)) break;
    }
    if (input.text() == before) return;
    input.edit({0, Graphemes::count(input.text())}, before);
    if (input.text() != before) input.set(before);
}

template <typename Input>
DriverResult typeOverInput(const Input& input, const std::string& name, const std::string& text) {
    const std::string before = input.text();
    auto refusedWith = [&](const std::string& why, const std::string& reason) {
        giveBack(input, before);
        input.leave();
        return DriverResult::refused(Refusal::declined, reason)
            .saying(why + " " + OutlineTyping::kept(name, input.shown(), input.secret()));
    };
    if (auto character = OutlineTyping::untypable(text)) {
        return refusedWith(said("%@ does not take %@.", {name, *character}), name + ": the text holds " + *character);
    }
    if (auto why = input.refusalOf(text, name)) return refusedWith(*why, name + ": it takes no such text");
    if (const auto count = Graphemes::count(before); count > 0) {
        if (auto r = input.edit({0, count}, ""); !r) {
            return refusedWith(said("%@ did not let its text be deleted.", {name}), r.reason());
        }
    }
    const auto keys = Graphemes::split(input.keysFor(text));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A field that lets go of the focus before the text is in is full.
        if (!input.editing()) {
            const auto held = std::to_string(Graphemes::count(input.text()));
            return refusedWith(said("%@ holds at most %@ characters.", {name, held}),
                               name + ": it let go of the focus after " + held + " characters");
        }
        if (auto r = input.type(keys[i]); !r) {
            if (r.refusal() != Refusal::declined) return refusedWith(said("%@ stopped taking keys.", {name}), r.reason());
            return refusedWith(whyRefused(input, name, keys[i]), r.reason());
        }
    }
    return input.leave();
}

} // namespace outline_typing

using outline_typing::typeOverInput;
using outline_typing::controlName;
using outline_typing::kQuotedCharacters;
using outline_typing::FieldInput;
using outline_typing::ViewInput;

std::optional<std::string> OutlineTyping::untypable(const std::string& text) {
    for (const auto& point : Unicode::decode(text)) {
        if (!point.valid) return outline_typing::said("bytes that are not UTF-8");
        if (!Unicode::isTypedText(point.value)) return controlName(point.value);
    }
    return std::nullopt;
}

DriverResult OutlineTyping::typeOver(const std::shared_ptr<TextField>& field, const std::string& name,
                                     const std::string& text) {
    if (!field) return UIDriver::endEditing(field);
    return typeOverInput(FieldInput{field}, name, text);
}

DriverResult OutlineTyping::typeOver(const std::shared_ptr<TextView>& view, const std::string& name,
                                     const std::string& text) {
    if (!view) return UIDriver::editText(view, {0, 0}, text);
    return typeOverInput(ViewInput{view}, name, text);
}

std::string OutlineTyping::kept(const std::string& name, const std::string& shown, bool secret) {
    if (secret) return outline_typing::said("%@ keeps what it held.", {name});
    if (shown.empty()) return outline_typing::said("%@ stays empty.", {name});
    auto quoted = Graphemes::prefix(shown, kQuotedCharacters);
    if (quoted.size() < shown.size()) quoted += "\u2026";
    return outline_typing::said("%@ keeps \"%@\".", {name, quoted});
}

} // namespace platform
