#include "Platform/Qt/QtImages.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/UI/Image.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Drawn pixmaps kept; the store starts over when it holds this many.
constexpr std::size_t kKeptPixmaps = 512;

std::filesystem::path imagesFolder() { return AppContainer::resourcesDirectory() / "Images"; }

std::map<std::pair<std::string, int>, QPixmap>& keptPixmaps() {
    static auto* kept = new std::map<std::pair<std::string, int>, QPixmap>;
    return *kept;
}

// A missing name is told once per run (the views ask for it on every redraw).
void reportMissing(const std::string& name) {
    static auto* told = new std::set<std::string>;
    if (!told->insert(name).second) return;
    SystemLog::write("The application has no image named \"" + name + "\"; nothing is drawn for it");
}

qreal pixelRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

// A painted image keeps its paint engine (its rasterizer's buffers, some 9 KB)
// for as long as its pixels live, and a pixmap made from it shares them: the
// pixmap kept takes a copy of the pixels alone.
QPixmap keptCopy(const QImage& painted) { return QPixmap::fromImage(painted.copy()); }

// The own size of an SVG: the one it declares; empty when it is not one.
QSize svgSize(const QSvgRenderer& svg) { return svg.isValid() ? svg.defaultSize() : QSize(); }

QPixmap drawSvg(const QString& path, int height) {
    QSvgRenderer svg(path);
    const QSize own = svgSize(svg);
    if (own.isEmpty()) return {};
    const int h = height > 0 ? height : own.height();
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * own.width() / own.height())));
    const qreal ratio = pixelRatio();
    QImage canvas(QSize(static_cast<int>(std::ceil(w * ratio)), static_cast<int>(std::ceil(h * ratio))),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(canvas.size())));
    }
    canvas.setDevicePixelRatio(ratio);
    return keptCopy(canvas);
}

// The file of a named image: its SVG, else its PNG or JPEG; empty when there is none.
std::filesystem::path fileOf(const std::string& name) {
    // Names are file names inside the Images folder, never paths.
    if (!AppContainer::isPlainFileName(name)) return {};
    const auto folder = imagesFolder();
    for (const char* ext : {".svg", ".png", ".jpg"}) {
        auto file = folder / (name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

bool isSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

QPixmap loadNamed(const std::string& name, int height) {
    const auto file = fileOf(name);
    if (file.empty()) return {};
    if (isSvg(file)) return drawSvg(QString::fromStdString(file.string()), height);
    QPixmap pixmap;
    pixmap.load(QString::fromStdString(file.string()));
    if (!pixmap.isNull() && height > 0 && pixmap.height() != height) {
        pixmap = pixmap.scaledToHeight(height, Qt::SmoothTransformation);
    }
    return pixmap;
}

// The format of encoded image bytes, told by their signature, for the formats
// Qt reads itself or by one plugin; nullptr for any other.
const char* formatOf(const std::vector<unsigned char>& bytes) {
    const auto startsWith = [&bytes](std::initializer_list<unsigned char> signature) {
        return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (startsWith({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})) return "png";
    if (startsWith({0xff, 0xd8, 0xff})) return "jpeg";
    if (startsWith({'G', 'I', 'F', '8'})) return "gif";
    return nullptr;
}

// Encoded image bytes decoded; a null image when they are not an image. Qt
// asks every image plugin whether it reads the bytes, loading each one to ask
// (four plugins and the JPEG library, for a PNG), unless it is told the format
// and not to look further: bytes of a known format go to their own reader.
QImage decoded(const std::vector<unsigned char>& bytes) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const char* format = formatOf(bytes);
    QImageReader reader(&buffer, format);
    if (format != nullptr) reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QPixmap QtImages::pixmap(const Image& image, int height) {
    if (image.data) {
        QPixmap pixmap = QPixmap::fromImage(decoded(*image.data));
        if (!pixmap.isNull() && height > 0) pixmap = pixmap.scaledToHeight(height, Qt::SmoothTransformation);
        return pixmap;
    }
    if (image.name.empty()) return {};
    auto& kept = keptPixmaps();
    const auto key = std::make_pair(image.name, height);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    QPixmap pixmap = loadNamed(image.name, height);
    if (pixmap.isNull()) reportMissing(image.name);
    if (kept.size() >= kKeptPixmaps) kept.clear();
    kept.emplace(key, pixmap);
    return pixmap;
}

QSize QtImages::naturalSize(const Image& image) {
    if (image.data) {
        return decoded(*image.data).size();
    }
    // Read from the file, not drawn: a view measures an image to draw it at
    // another height, and one drawn at its own size as well would be kept too.
    static auto* sizes = new std::map<std::string, QSize>;
    if (auto it = sizes->find(image.name); it != sizes->end()) return it->second;
    QSize own;
    if (const auto file = fileOf(image.name); !file.empty()) {
        const QString path = QString::fromStdString(file.string());
        own = isSvg(file) ? svgSize(QSvgRenderer(path)) : QImageReader(path).size();
    }
    if (sizes->size() >= kKeptPixmaps) sizes->clear();
    sizes->emplace(image.name, own);
    return own;
}

QPixmap QtImages::tinted(const QPixmap& pixmap, const Color& color) {
    if (pixmap.isNull()) return pixmap;
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor::fromRgbF(color.red, color.green, color.blue, color.alpha));
    }
    QPixmap out = keptCopy(image);
    out.setDevicePixelRatio(pixmap.devicePixelRatio());
    return out;
}

} // namespace platform
