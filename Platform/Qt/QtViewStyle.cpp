#include "Platform/Qt/QtViewStyle.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

#include <QFont>
#include <QLayout>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>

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

QString QtViewStyle::richText(const AttributedString& styled) {
    QString html;
    for (const auto& run : styled.runs()) {
        QString piece = text(styled.string().substr(run.range.location, run.range.length)).toHtmlEscaped();
        piece.replace("\n", "<br>");
        const auto& a = run.attributes;
        QString style;
        if (a.foregroundColor) style += "color:" + css(*a.foregroundColor) + ";";
        if (a.backgroundColor) style += "background-color:" + css(*a.backgroundColor) + ";";
        if (a.font) {
            style += QString("font-size:%1px;").arg(static_cast<int>(a.font->pointSize + 0.5));
            if (a.font->weight == FontWeight::bold || a.font->weight == FontWeight::semibold) style += "font-weight:bold;";
        }
        QString decoration;
        if (a.strikethrough) decoration += " line-through";
        if (a.underline) decoration += " underline";
        if (!decoration.isEmpty()) style += "text-decoration:" + decoration + ";";
        if (a.baselineOffset > 0) style += "vertical-align:super;";
        if (a.baselineOffset < 0) style += "vertical-align:sub;";
        if (!style.isEmpty()) piece = "<span style=\"" + style + "\">" + piece + "</span>";
        if (a.link) piece = "<a href=\"" + text(*a.link).toHtmlEscaped() + "\">" + piece + "</a>";
        html += piece;
    }
    return html;
}

QPixmap QtViewStyle::pixmap(const Image& image, int height) {
    QPixmap pixmap;
    if (image.data) {
        pixmap.loadFromData(image.data->data(), static_cast<uint>(image.data->size()));
    } else if (!image.name.empty()) {
        const auto dir = AppContainer::resourcesDirectory() / "Images";
        for (const char* ext : {".png", ".jpg", ""}) {
            if (pixmap.load(QString::fromStdString((dir / (image.name + ext)).string()))) break;
        }
    }
    if (!pixmap.isNull() && height > 0) pixmap = pixmap.scaledToHeight(height, Qt::SmoothTransformation);
    return pixmap;
}

void QtViewStyle::styleBox(QWidget* w, const View& view, const QString& extra, std::optional<Color> textColor) {
    const bool needsSheet = view.cornerRadius() > 0 || view.borderWidth() > 0 || !extra.isEmpty();
    if (!needsSheet) {
        if (!w->styleSheet().isEmpty()) w->setStyleSheet(QString());
        QPalette palette = w->palette();
        if (view.backgroundColor() && view.backgroundColor()->alpha > 0) {
            const Color c = *view.backgroundColor();
            palette.setColor(QPalette::Window, QColor::fromRgbF(c.red, c.green, c.blue, c.alpha));
            w->setAutoFillBackground(true);
        } else {
            w->setAutoFillBackground(false);
        }
        if (textColor) {
            palette.setColor(QPalette::WindowText,
                             QColor::fromRgbF(textColor->red, textColor->green, textColor->blue, textColor->alpha));
        }
        w->setPalette(palette);
        return;
    }
    QString style;
    if (view.backgroundColor()) style += "background-color:" + css(*view.backgroundColor()) + ";";
    if (view.cornerRadius() > 0) style += QString("border-radius:%1px;").arg(view.cornerRadius());
    if (view.borderWidth() > 0) {
        style += QString("border:%1px solid %2;")
                     .arg(view.borderWidth())
                     .arg(css(view.borderColor().value_or(Color::black())));
    }
    if (textColor) style += "color:" + css(*textColor) + ";";
    style += extra;
    w->setStyleSheet("#" + w->objectName() + "{" + style + "}");
}

void QtViewStyle::clearLayout(QLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) w->hide();
        delete item;
    }
}

bool QtViewStyle::isShown(const View& view) { return !view.isHidden() && view.alpha() >= kInvisibleAlpha; }

} // namespace platform
