/*
 * Ties a view to its annotation by shared ownership; the constructor stores it directly, without
 * calling the overridable setAnnotation.
 */
#include "Platform/UI/MapAnnotationView.hpp"

#include "Platform/UI/MapAnnotation.hpp"
#include "Platform/UI/View.hpp"

namespace platform {

MapAnnotationView::MapAnnotationView(std::shared_ptr<MapAnnotation> annotation, std::string reuseIdentifier)
    : annotation_(std::move(annotation)), reuseIdentifier_(std::move(reuseIdentifier)) {}

} // namespace platform
