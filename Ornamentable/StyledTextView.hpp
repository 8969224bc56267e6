#pragma once

#include "Ornamentable/DynamicFontSize.hpp"
#include "Ornamentable/FontDefiner.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledControlSupport.hpp"
#include "Platform/UI/TextView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class KeyedArchive;
} // namespace platform

namespace ornamentable {

// A text view that takes its font and colour from a named style. Every text view made is
// registered with the dynamic type manager.
class StyledTextView : public platform::TextView, public DynamicFontSize {
public:
    static constexpr const char* kStyleKey = StyledControlSupport::kStyleKey;
    static constexpr const char* kShouldResizeKey = StyledControlSupport::kShouldResizeKey;

    // Keeps the base font and colour until a style is applied. Made by this
    // factory rather than a public constructor: the type manager registers
    // the control by a weak pointer, which needs the shared pointer the
    // control lives in, and a constructor runs before there is one.
    static std::shared_ptr<StyledTextView> make(platform::Rect frame = {},
                                                std::shared_ptr<platform::TextContainer> textContainer = nullptr);
    // Nothing (and nothing registered) when the base properties do not decode.
    // No screen calls it yet (see the hooks below).
    static std::shared_ptr<StyledTextView> fromArchive(const platform::KeyedArchive& archive);

    // The style's name; writing it stores the name only, nothing is applied.
    std::string labelStyle = StyledControlSupport::kDefaultLabelStyle;
    // Stored and archived; nothing here reads it.
    bool shouldResize = true;

    FontStyle style() const;
    // Stores the style's name only.
    void setStyle(FontStyle style);
    // Asked anew on every use.
    std::shared_ptr<FontDefiner> fontDefiner() const;

    void resize(double factor) override;

    std::size_t hash() const override { return View::hash(); }

    // Archive, nib and designer hooks. No screen reaches them yet: the
    // screens build their controls in code with make() and apply a style with
    // setStyle(), so nothing decodes or archives one, wakes one from a nib or
    // renders one in a designer.
    void encode(platform::KeyedArchive& archive) const override;
    void awakeFromNib() override;
    void prepareForInterfaceBuilder() override;

protected:
    StyledTextView(platform::Rect frame, std::shared_ptr<platform::TextContainer> textContainer);

};

} // namespace ornamentable
