#pragma once

#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <QLabel>

#include <memory>
#include <optional>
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
    // The text a person reads, styled or plain.
    QString shownText() const;
    // The link of the styled run under the point (widget coordinates); empty when none.
    QString linkAt(const QPoint& point) const;
    // The links of the styled text where they are drawn (widget coordinates).
    std::vector<QtLinkStops::Link> shownLinks() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    // The document laid out for a content width; its top-left in the widget.
    QPointF layOut(int contentWidth) const;

    std::optional<AttributedString> styled_;
    std::unique_ptr<QTextDocument> document_;
};

} // namespace platform
