#pragma once

class QFont;
class QString;
class QTextDocument;

namespace platform {

class AttributedString;

// Styled text as a Qt text document: each run keeps its font (family, size,
// weight, italic), colours, strike-through, underline, letter spacing, link
// and its baseline offset (raised or lowered by that many points, at its own
// size); each paragraph its alignment, line spacing, indents and hyphenation.
class QtStyledText {
public:
    // The distance between tab stops, in pixels.
    static constexpr double kTabInterval = 28.0;
    // Replaces what the document holds. Runs without a font of their own take
    // `base`; paragraphs without a style take `alignment` (a Qt::Alignment).
    static void fill(QTextDocument& document, const AttributedString& text, const QFont& base, int alignment);
    // The text with soft hyphens where long words may break between syllables.
    static QString hyphenated(const QString& text);
};

} // namespace platform
