#pragma once

#include "Platform/Location/CoordinateRegion.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

#include <optional>

namespace platform {

// Maps as a plotted scene without tiles: a faint grid of the region's
// degrees, each pin at its coordinate (a marker in its tint with its glyph, or
// a plain pin; the selected one larger, ringed, with its callout title), the
// user's location as a dot. A click picks the pin under it through the driver
// (UIDriver::tapMap), a drag moves the map (UIDriver::moveMap). The map is a
// stop of the keyboard, said by its name: the arrow keys move it as a drag
// does, "+" and "-" bring it nearer and farther. The map's own subviews (its
// tracking and compass buttons) stand in its top right corner.
class QtMapViewAdapter final : public QtViewAdapter {
public:
    // Pixels a press may move and still be a click.
    static constexpr int kClickSlop = 6;

    // The region a key moves the map to from `region`: an arrow a quarter of
    // the span that way (north up), "+" half the span, "-" twice it (at most
    // the whole earth); none for another key, or a zoom key where the map
    // does not zoom.
    static std::optional<CoordinateRegion> regionForKey(const CoordinateRegion& region, int key, bool zooms);
    // The key of the string told as a key moves the map (its accessibility
    // table's "Accessibility.Map.North"...); none for a key that does not.
    static const char* moveSaid(int key);

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>& view) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    bool reusable() const override { return false; }
};

} // namespace platform
