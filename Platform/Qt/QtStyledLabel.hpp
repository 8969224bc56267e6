#pragma once

#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <QLabel>
#include <QMargins>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

namespace platform {

// A label that shows plain text as QLabel does, or styled text drawn from a
// text document of its own (QtStyledText), which keeps what QLabel's rich
// text cannot: raised runs by their own offset, hyphenation, line spacing.
// The label's font, text colour and alignment are the styled text's defaults.
class QtStyledLabel : public QLabel {
public:
    explicit QtStyledLabel(QWidget* parent);
    ~QtStyledLabel() override;

    void showPlain(const QString& text);
    void showStyled(const AttributedString& text);
    bool isStyled() const { return static_cast<bool>(styled_); }
    // A one-line text wider than the label is drawn smaller, down to this
    // share of its size, before it is cut with "…" (0 or 1: never smaller).
    void setLeastScale(double scale);
    // The share of its size the text is drawn at (1 when it fits).
    double shownScale() const;
    // The text a person reads, styled or plain.
    QString shownText() const;
    // The text as drawn: a one-line text wider than its place ends in "…" at
    // the last character that fits with it; otherwise the text itself.
    QString visibleText() const;
    // Each line as drawn, its text and its place in the widget: a wrapped text
    // broken where it meets the label's width, a one-line text as visibleText().
    // `edges` holds where each character of the line starts as drawn (in the
    // widget, after tabs, alignment and justification) and, last, where the
    // line's characters end; empty for a one-line text cut to fit.
    struct ShownLine {
        QString text;
        QRectF place;
        std::vector<double> edges;
    };
    std::vector<ShownLine> shownLines() const;
    // The link of the styled run under the point (widget coordinates); empty when none.
    QString linkAt(const QPoint& point) const;
    // The links of the styled text where they are drawn (widget coordinates).
    std::vector<QtLinkStops::Link> shownLinks() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // What the label's sizes depend on: what it shows and in which face (a
    // count of their changes), its wrapping, its margins and the widths it
    // may take. A size measured under another key is measured again.
    struct MeasureKey {
        std::uint64_t shown = 0;
        bool wrap = false;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        int least = 0;
        int most = 0;
        double leastScale = 0;
        bool operator==(const MeasureKey&) const = default;
    };
    MeasureKey measureKey() const;

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    // The document laid out for a content width; its top-left in the widget.
    QPointF layOut(int contentWidth) const;
    // Where a one-line styled text is cut to make room for "…": the
    // characters kept and the width they take; nullopt when the text fits.
    struct Cut {
        int characters = 0;
        double width = 0;
    };
    std::optional<Cut> styledCut(int contentWidth) const;
    // Whether the nearest scroll box above lays its content out at its own width.
    bool inSidewaysContent() const;
    // Whether the label sits in a row beside a view that can narrow by itself.
    bool besideOneThatGivesWay() const;
    // The width of the whole text on one line, without the label's margins.
    int naturalWidth() const;
    // The face of the styled text's character before that position.
    QFont fontAt(int characters) const;
    // The plain text's place, inside the frame and the label's own margin.
    QRect plainTextBox() const;
    // Whether a one-line text may be drawn smaller to fit.
    bool shrinks() const;
    // The scale the whole text fits at in that many pixels, not below the least.
    double scaleFor(double room) const;

    std::optional<AttributedString> styled_;
    std::unique_ptr<QTextDocument> document_;
    // What the document was filled with besides the text.
    QFont builtFont_;
    int builtAlignment_ = 0;
    bool builtWrap_ = false;
    std::uint64_t shownChanges_ = 0;
    double leastScale_ = 0;
    mutable std::optional<std::pair<MeasureKey, QSize>> sizeHint_;
    mutable std::optional<std::pair<MeasureKey, QSize>> leastSize_;
};

} // namespace platform
