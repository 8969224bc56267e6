#include "Platform/Qt/QtViewStyle.hpp"

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/RoundedCornersView.hpp"
#include "Platform/UI/View.hpp"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLayout>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kInvisibleAlpha = 0.01;
}

QString QtViewStyle::text(const std::string& text) { return QString::fromStdString(text); }

QString QtViewStyle::css(const Color& c) {
    return QString("rgba(%1,%2,%3,%4)")
        .arg(static_cast<int>(c.red * 255))
        .arg(static_cast<int>(c.green * 255))
        .arg(static_cast<int>(c.blue * 255))
        .arg(c.alpha, 0, 'f', 3);
}

QColor QtViewStyle::color(const Color& c) { return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha); }

int QtViewStyle::px(double value) { return static_cast<int>(std::lround(value)); }

QFont QtViewStyle::font(const Font& font) {
    QFont f;
    if (font.name != Font::kSystemFontName) f.setFamily(text(font.name));
    f.setPixelSize(std::max(1, static_cast<int>(font.pointSize + 0.5)));
    switch (font.weight) {
        case FontWeight::light: f.setWeight(QFont::Light); break;
        case FontWeight::regular: f.setWeight(QFont::Normal); break;
        case FontWeight::medium: f.setWeight(QFont::Medium); break;
        case FontWeight::semibold: f.setWeight(QFont::DemiBold); break;
        case FontWeight::bold: f.setWeight(QFont::Bold); break;
        case FontWeight::thin: f.setWeight(QFont::Thin); break;
    }
    f.setItalic(font.italic);
    return f;
}

int QtViewStyle::alignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlignment::right: return Qt::AlignRight | Qt::AlignVCenter;
        case TextAlignment::justified: return Qt::AlignJustify | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QtBoxPainter::Box QtViewStyle::box(const View& view) {
    QtBoxPainter::Box box;
    if (view.backgroundColor() && view.backgroundColor()->alpha > 0) box.fill = color(*view.backgroundColor());
    // Corners round to whole pixels below, as they always have.
    if (view.cornerRadius() > 0) box.radius = static_cast<int>(view.cornerRadius());
    if (const auto* partly = dynamic_cast<const RoundedCornersView*>(&view)) {
        box.corners = static_cast<int>(partly->roundedCorners());
    }
    if (view.borderWidth() > 0) {
        box.border = std::max(1, px(view.borderWidth()));
        box.borderColor = color(view.borderColor().value_or(Color::black()));
    }
    return box;
}

void QtViewStyle::styleBox(QWidget* w, const View& view, std::optional<Color> textColor) {
    styleBox(w, box(view), textColor);
}

void QtViewStyle::styleBox(QWidget* w, const QtBoxPainter::Box& box, std::optional<Color> textColor, bool alwaysDrawn) {
    // A square box without a border is the palette's fill; any other is drawn
    // under the widget (no style sheet: one polishes the widget and all it holds).
    // What a drawn box holds sees the application's window colour, not the
    // fill of a box around it, so that the platform's controls inside (a
    // field's outline) keep the shades they have there: a fill inside one is
    // drawn too, rather than handed down through the palette.
    const bool drawn =
        box.radius > 0 || box.border > 0 || (box.fill.isValid() && (alwaysDrawn || insideDrawnBox(w)));
    QtBoxPainter::paint(w, drawn ? box : QtBoxPainter::Box{});
    QPalette palette = w->palette();
    if (drawn) {
        palette.setColor(QPalette::Window, QApplication::palette(w).color(QPalette::Window));
        w->setAutoFillBackground(false);
    } else if (box.fill.isValid()) {
        palette.setColor(QPalette::Window, box.fill);
        w->setAutoFillBackground(true);
    } else {
        w->setAutoFillBackground(false);
    }
    if (textColor) palette.setColor(QPalette::WindowText, color(*textColor));
    if (palette != w->palette() || palette.resolveMask() != w->palette().resolveMask()) w->setPalette(palette);
}

bool QtViewStyle::insideDrawnBox(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!QtBoxPainter::boxOf(p).empty()) return true;
    }
    return false;
}

void QtViewStyle::styleSheetBox(QWidget* w, const View& view, const QString& extra, std::optional<Color> textColor) {
    QString style;
    if (view.backgroundColor()) style += "background-color:" + css(*view.backgroundColor()) + ";";
    // A sheet's radius is whole pixels: one with a fraction is dropped, and the corners drawn square.
    if (view.cornerRadius() > 0) style += QString("border-radius:%1px;").arg(static_cast<int>(view.cornerRadius()));
    if (view.borderWidth() > 0) {
        style += QString("border:%1px solid %2;")
                     .arg(view.borderWidth())
                     .arg(css(view.borderColor().value_or(Color::black())));
    }
    if (textColor) style += "color:" + css(*textColor) + ";";
    style += extra;
    // Setting a sheet polishes the widget and everything inside it again,
    // even when the sheet is the one it has.
    const QString sheet = "#" + w->objectName() + "{" + style + "}";
    if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

void QtViewStyle::clearLayout(QLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) w->hide();
        delete item;
    }
}

bool QtViewStyle::isShown(const View& view) { return !view.isHidden() && view.alpha() >= kInvisibleAlpha; }

} // namespace platform
