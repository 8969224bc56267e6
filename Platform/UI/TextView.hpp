#pragma once

#include "Platform/UI/TextContainer.hpp"
#include "Platform/UI/TextControl.hpp"

#include <memory>

namespace platform {

// Scrollable, multi-line text. Opaque white unless told otherwise.
class TextView : public TextControl {
public:
    explicit TextView(Rect frame = {}, std::shared_ptr<TextContainer> textContainer = nullptr)
        : TextControl(frame), textContainer_(std::move(textContainer)) {
        setBackgroundColor(Color::white());
    }

    std::shared_ptr<TextContainer> textContainer() const { return textContainer_; }

private:
    std::shared_ptr<TextContainer> textContainer_;
};

} // namespace platform
