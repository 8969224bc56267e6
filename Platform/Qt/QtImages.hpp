#pragma once

#include "Platform/UI/Color.hpp"

class QPixmap;
class QSize;

namespace platform {

struct Image;

// The application's images as Qt pixmaps: a named image is an SVG (or PNG)
// of the resources' Images folder, drawn at the height asked for; an image
// that came as bytes is decoded. Drawn pixmaps are kept by name and height.
// A name with no image draws nothing and is logged once.
class QtImages {
public:
    // The image `height` pixels tall, its width in proportion (0: its own size);
    // a null pixmap when there is nothing to draw.
    static QPixmap pixmap(const Image& image, int height);
    // The size the image has of its own (a named SVG's width and height); empty when unknown.
    static QSize naturalSize(const Image& image);
    // Every painted pixel in `color`, its coverage kept (icons tinted by a bar or a view).
    static QPixmap tinted(const QPixmap& pixmap, const Color& color);
};

} // namespace platform
