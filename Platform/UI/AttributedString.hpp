#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/TextRange.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class TextAlignment { natural, left, center, right, justified };

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::natural;
    double lineSpacing = 0.0;
    double headIndent = 0.0;
    double firstLineHeadIndent = 0.0;
    // Fraction 0..1 of how eagerly words are hyphenated.
    double hyphenationFactor = 0.0;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

// The attributes of one run of styled text. An absent value inherits the
// control's own (font, colour, alignment).
struct TextAttributes {
    std::optional<Font> font{};
    std::optional<Color> foregroundColor{};
    std::optional<Color> backgroundColor{};
    bool strikethrough = false;
    bool underline = false;
    // Points the run is raised (positive) or lowered (negative) from the baseline.
    double baselineOffset = 0.0;
    // A tappable run: the link handed to the tap handler.
    std::optional<std::string> link{};
    std::optional<ParagraphStyle> paragraph{};
    double kern = 0.0;

    // Attributes set here win over `base`.
    TextAttributes mergedOver(const TextAttributes& base) const;
    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// UTF-8 text with attribute runs. Runs cover the whole text, in order, without
// gaps; ranges given to the operations are in bytes unless they say otherwise.
class AttributedString {
public:
    struct Run {
        TextRange range;  // bytes
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {});

    const std::string& string() const { return text_; }
    const std::vector<Run>& runs() const { return runs_; }
    bool empty() const { return text_.empty(); }

    void append(const std::string& text, const TextAttributes& attributes = {});
    void append(const AttributedString& other);
    // Sets the given attributes over the byte range (a range past the end is clipped).
    void addAttributes(TextRange bytes, const TextAttributes& attributes);
    // Same, for a range in UTF-16 units; false (nothing changed) when it does not fit the text.
    bool addAttributesUtf16(TextRange utf16, const TextAttributes& attributes);
    // The first occurrence of `needle`, in bytes.
    std::optional<TextRange> find(const std::string& needle) const;
    // Attributes of the byte at `offset` (defaults past the end).
    TextAttributes attributesAt(std::size_t offset) const;
    // The run holding a link whose text contains the byte offset, if any.
    std::optional<std::string> linkAt(std::size_t offset) const;
    std::vector<std::string> links() const;

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    void splitAt(std::size_t offset);
    void coalesce();

    std::string text_;
    std::vector<Run> runs_;
};

} // namespace platform
