#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class MapAnnotation;
class View;

// How the map draws one annotation: a marker (a balloon with a glyph) or a
// plain pin, its colours, whether its title shows under it, and its callout
// (title, subtitle and an accessory view shown while it is selected). The map
// asks its delegate for one per annotation, else makes the kind registered
// for the default reuse identifier, else a plain marker. Subclasses style
// themselves when given an annotation (override setAnnotation).
class MapAnnotationView : public std::enable_shared_from_this<MapAnnotationView> {
public:
    enum class Kind { marker, pin };
    enum class TitleVisibility { adaptive, visible, hidden };

    explicit MapAnnotationView(std::shared_ptr<MapAnnotation> annotation = nullptr, std::string reuseIdentifier = {});
    virtual ~MapAnnotationView() = default;

    std::shared_ptr<MapAnnotation> annotation() const { return annotation_; }
    virtual void setAnnotation(std::shared_ptr<MapAnnotation> annotation) { annotation_ = std::move(annotation); }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    Kind kind = Kind::marker;
    std::optional<Color> markerTintColor;
    std::optional<Color> glyphTintColor;
    std::optional<Image> glyphImage;
    TitleVisibility titleVisibility = TitleVisibility::adaptive;
    bool animatesWhenAdded = false;
    bool canShowCallout = false;
    // Shown at the callout's right while the annotation is selected (a
    // button the map places in its tree, so drivers reach it).
    std::shared_ptr<View> rightCalloutAccessoryView;

    bool isSelected() const { return selected_; }

private:
    friend class MapView;
    std::shared_ptr<MapAnnotation> annotation_;
    std::string reuseIdentifier_;
    bool selected_ = false;
};

} // namespace platform
