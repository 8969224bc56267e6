#include "Platform/Qt/QtViewStyle.hpp"

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/View.hpp"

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

void QtViewStyle::styleBox(QWidget* w, const View& view, const QString& extra, std::optional<Color> textColor) {
    const bool needsSheet = view.cornerRadius() > 0 || view.borderWidth() > 0 || !extra.isEmpty();
    if (!needsSheet) {
        if (!w->styleSheet().isEmpty()) w->setStyleSheet(QString());
        QPalette palette = w->palette();
        if (view.backgroundColor() && view.backgroundColor()->alpha > 0) {
            palette.setColor(QPalette::Window, color(*view.backgroundColor()));
            w->setAutoFillBackground(true);
        } else {
            w->setAutoFillBackground(false);
        }
        if (textColor) {
            palette.setColor(QPalette::WindowText, color(*textColor));
        }
        w->setPalette(palette);
        return;
    }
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
