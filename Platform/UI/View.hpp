#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/KeyedArchive.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {

// A headless view: the state a UI layer renders. Views live on the main thread.
class View : public std::enable_shared_from_this<View> {
public:
    explicit View(Rect frame = {});
    virtual ~View() = default;

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Rect frame() const { return frame_; }
    void setFrame(Rect frame) { frame_ = frame; }

    // Empty: no background of its own.
    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = color; }

    void invalidateIntrinsicContentSize() { ++intrinsicSizeInvalidations_; }
    int intrinsicContentSizeInvalidations() const { return intrinsicSizeInvalidations_; }

    // Called after a view read from an archive has received its designer-set values.
    virtual void awakeFromNib() {}
    // Called before the interface designer renders the view.
    virtual void prepareForInterfaceBuilder() {}

    virtual void encode(KeyedArchive& archive) const;
    // Reads what encode() stores; false when the archive holds a malformed value.
    virtual bool decode(const KeyedArchive& archive);

    // The identity hash of the object.
    std::size_t hash() const;

protected:
    static nlohmann::json colorToJson(const Color& color);
    static std::optional<Color> colorFromJson(const nlohmann::json& value);

private:
    Rect frame_;
    std::optional<Color> backgroundColor_;
    int intrinsicSizeInvalidations_ = 0;
};

} // namespace platform
