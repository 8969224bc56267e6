#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;
class QScrollBar;

namespace platform {

// Scroll bars drawn as a phone's: a dark thumb on a light track, so that
// where the thumb stands reads at a glance. The platform's own look draws a
// light thumb in a darker groove, and a person takes the groove left above
// a thumb at the page's end for a thumb still at the top.
class QtScrollBarStyle final : public QProxyStyle {
public:
    // Gives the bar (or both bars of the area) this look; the one style
    // lives as long as the application.
    static void apply(QScrollBar* bar);
    static void apply(QAbstractScrollArea* area);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    QtScrollBarStyle() = default;
};

} // namespace platform
