/*
 * Keeps the text, font, colour and alignment of a text-showing view, and writes the plain text,
 * font and colour to an archive and reads them back. Setting styled text copies its string into
 * text_, and setting plain text drops the styling. Both text setters call textDidChange() only
 * when the plain string differs, and after the new value is stored, so an override reads the new
 * text.
 */
#include "Platform/UI/KeyedArchive.hpp"
#include "Platform/UI/TextControl.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
constexpr const char* kTextKey = "text";
constexpr const char* kFontKey = "font";
constexpr const char* kTextColorKey = "textColor";
} // namespace

TextControl::TextControl(Rect frame) : View(frame), font_(Font::systemFont(kDefaultFontSize)) {}

void TextControl::setText(std::string text) {
    // Styling is dropped before the comparison below: going from styled "Hi" to plain "Hi" still
    // needs a redraw, though the string is equal and textDidChange() is not called.
    if (attributedText_) {
        attributedText_.reset();
        setNeedsDisplay();
    }
    if (text == text_) return;
    text_ = std::move(text);
    setNeedsDisplay();
    textDidChange();
}

void TextControl::setAttributedText(std::optional<AttributedString> text) {
    // The text it shows already, in the same attributes: nothing to draw again.
    if (text == attributedText_ && (!text || text->string() == text_)) return;
    // Worked out before text_ is overwritten, since afterwards the two strings would match.
    // Passing nullopt removes the styling and leaves text_ as it is, so it does not count as a
    // text change.
    const bool changed = text && text->string() != text_;
    if (text) {
        text_ = text->string();
    }
    attributedText_ = std::move(text);
    setNeedsDisplay();
    if (changed) textDidChange();
}

void TextControl::setFont(Font font) { assign(font_, std::move(font)); }
void TextControl::setTextColor(Color color) { assign(textColor_, color); }
void TextControl::setTextAlignment(TextAlignment alignment) { assign(textAlignment_, alignment); }

void TextControl::encode(KeyedArchive& archive) const {
    View::encode(archive);
    archive.encodeObject(kTextKey, text_);
    archive.encodeObject(kFontKey, {{"name", font_.name}, {"size", font_.pointSize}});
    archive.encodeObject(kTextColorKey, colorToJson(textColor_));
}

bool TextControl::decode(const KeyedArchive& archive) {
    if (!View::decode(archive)) {
        return false;
    }
    // A key the archive does not yield leaves the field at its present value; a value of the wrong
    // type makes the whole decode return false.
    if (auto text = archive.decodeObject(kTextKey)) {
        if (!text->is_string()) {
            return false;
        }
        text_ = text->get<std::string>();
    }
    if (auto font = archive.decodeObject(kFontKey)) {
        // Presence and type are checked first because get<>() throws on a mismatch; this way a
        // malformed font ends in false, not in an exception.
        if (!font->is_object() || !font->contains("name") || !(*font)["name"].is_string() ||
            !font->contains("size") || !(*font)["size"].is_number()) {
            return false;
        }
        font_ = Font{(*font)["name"].get<std::string>(), (*font)["size"].get<double>()};
    }
    if (auto color = archive.decodeObject(kTextColorKey)) {
        auto decoded = colorFromJson(*color);
        if (!decoded) {
            return false;
        }
        textColor_ = *decoded;
    }
    return true;
}

} // namespace platform
