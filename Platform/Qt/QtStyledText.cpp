#include "Platform/Qt/QtStyledText.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr QChar kSoftHyphen(0x00AD);
// Words shorter than this are never broken; a break keeps this many letters on each side.
constexpr int kShortestBrokenWord = 6;
constexpr int kLettersBeforeBreak = 2;
constexpr int kLettersAfterBreak = 3;

bool isVowel(QChar c) {
    static const QString vowels = QStringLiteral("aeiouyáéíóúüàèìòùâêîôûäëïö");
    return vowels.contains(c.toLower());
}

// Consonant pairs that stay together (one sound).
bool isDigraph(QChar a, QChar b) {
    static const char* pairs[] = {"ch", "sh", "th", "ph", "wh", "gh", "ck", "ll", "rr", "qu", "ng"};
    const QString pair = QString(a.toLower()) + b.toLower();
    for (const char* p : pairs) {
        if (pair == QLatin1String(p)) return true;
    }
    return false;
}

// Where a word may break: before a consonant that opens a syllable
// (vowel-consonant-vowel breaks before the consonant; two consonants between
// vowels break between them).
QString hyphenateWord(const QString& word) {
    if (word.size() < kShortestBrokenWord) return word;
    QString out;
    for (int i = 0; i < word.size(); ++i) {
        const bool room = i >= kLettersBeforeBreak && i <= word.size() - kLettersAfterBreak;
        if (room && !isVowel(word[i]) && i + 1 < word.size() && isVowel(word[i + 1])) {
            const bool vcv = isVowel(word[i - 1]);
            const bool vccv = !isVowel(word[i - 1]) && i >= 2 && isVowel(word[i - 2]) && !isDigraph(word[i - 1], word[i]);
            if (vcv || vccv) out += kSoftHyphen;
        }
        out += word[i];
    }
    return out;
}

QTextCharFormat charFormat(const TextAttributes& a, const QFont& base) {
    QTextCharFormat format;
    const QFont font = a.font ? QtViewStyle::font(*a.font) : base;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    if (a.foregroundColor) format.setForeground(QtViewStyle::color(*a.foregroundColor));
    if (a.backgroundColor) format.setBackground(QtViewStyle::color(*a.backgroundColor));
    format.setFontStrikeOut(a.strikethrough);
    format.setFontUnderline(a.underline);
    if (a.kern != 0.0) {
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(a.kern);
    }
    if (a.baselineOffset != 0.0) {
        // Qt raises a run by a share of its own height; the view layer by points.
        const double height = QFontMetricsF(font).height();
        if (height > 0) format.setBaselineOffset(a.baselineOffset / height * 100.0);
    }
    if (a.link) {
        format.setAnchor(true);
        format.setAnchorHref(QtViewStyle::text(*a.link));
        format.setFontUnderline(true);
        if (!a.foregroundColor) format.setForeground(QColor(0, 92, 185));
    }
    return format;
}

QTextBlockFormat blockFormat(const std::optional<ParagraphStyle>& paragraph, int alignment) {
    QTextBlockFormat format;
    const int horizontal = paragraph && paragraph->alignment != TextAlignment::natural
                               ? QtViewStyle::alignment(paragraph->alignment)
                               : alignment;
    format.setAlignment(static_cast<Qt::Alignment>(horizontal) & Qt::AlignHorizontal_Mask);
    if (paragraph) {
        if (paragraph->lineSpacing > 0) format.setLineHeight(paragraph->lineSpacing, QTextBlockFormat::LineDistanceHeight);
        format.setLeftMargin(paragraph->headIndent);
        format.setTextIndent(paragraph->firstLineHeadIndent - paragraph->headIndent);
    }
    return format;
}

} // namespace

namespace {

// An e-mail or web address, a file name or a code ("jordan.rivera@example.com",
// "veltro.com/help", "SUB-100000001-01"): a hyphen at its break would read as
// part of it, so it stays whole.
bool isAddressOrCode(const QString& token) {
    for (int i = 0; i < token.size(); ++i) {
        const QChar c = token[i];
        if (c == '@' || c == '/' || c == '_' || c.isDigit()) return true;
        // A stop between letters ("example.com"), not one that ends a sentence.
        if (c == '.' && i > 0 && i + 1 < token.size() && token[i - 1].isLetter() && token[i + 1].isLetter()) return true;
    }
    return false;
}

QString hyphenatedToken(const QString& token) {
    if (isAddressOrCode(token)) return token;
    QString out;
    QString word;
    for (const QChar c : token) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        out += hyphenateWord(word);
        word.clear();
        out += c;
    }
    out += hyphenateWord(word);
    return out;
}

} // namespace

QString QtStyledText::hyphenated(const QString& text) {
    QString out;
    QString token;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            token += c;
            continue;
        }
        out += hyphenatedToken(token);
        token.clear();
        out += c;
    }
    out += hyphenatedToken(token);
    return out;
}

void QtStyledText::fill(QTextDocument& document, const AttributedString& text, const QFont& base, int alignment) {
    document.clear();
    document.setDefaultFont(base);
    document.setDocumentMargin(0);
    // Tabs stop every 28 points, as the platform's styled text sets them (a
    // bullet's tab leaves a small gap before its text; Qt's own 80 pixels left
    // the text far from its bullet).
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(kTabInterval);
    document.setDefaultTextOption(option);
    struct Placed {
        int start;
        int end;
        std::optional<ParagraphStyle> paragraph;
        double ascent;          // of the run's font
        double baselineOffset;  // points the run is raised by
    };
    std::vector<Placed> placed;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& run : text.runs()) {
        QString piece = QtViewStyle::text(text.string().substr(run.range.location, run.range.length));
        const auto& paragraph = run.attributes.paragraph;
        if (paragraph && paragraph->hyphenationFactor > 0) piece = hyphenated(piece);
        const int start = cursor.position();
        const QTextCharFormat format = charFormat(run.attributes, base);
        cursor.insertText(piece, format);
        placed.push_back({start, cursor.position(), paragraph, QFontMetricsF(format.font()).ascent(),
                          run.attributes.baselineOffset});
    }
    cursor.endEditBlock();
    // A paragraph takes the style of the first run in it that has one.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::optional<ParagraphStyle> style;
        const int from = block.position();
        const int to = from + block.length();
        for (const auto& p : placed) {
            if (p.paragraph && p.start < to && p.end > from) {
                style = p.paragraph;
                break;
            }
        }
        // A raised run may reach above the line's tallest letters: the
        // paragraph makes room for it, so its top is not cut off.
        double ascent = 0;
        double reach = 0;
        for (const auto& p : placed) {
            if (p.start >= to || p.end <= from || p.start == p.end) continue;
            ascent = std::max(ascent, p.ascent);
            if (p.baselineOffset > 0) reach = std::max(reach, p.ascent + p.baselineOffset);
        }
        QTextBlockFormat format = blockFormat(style, alignment);
        if (reach > ascent) {
            const double room = std::ceil(reach - ascent);
            if (block == document.begin()) {
                // The layout leaves out the first paragraph's own top margin.
                QTextFrameFormat frame = document.rootFrame()->frameFormat();
                frame.setTopMargin(room);
                document.rootFrame()->setFrameFormat(frame);
            } else {
                format.setTopMargin(room);
            }
        }
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace platform
