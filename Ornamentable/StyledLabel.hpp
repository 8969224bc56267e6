#pragma once

#include "Ornamentable/DynamicFontSize.hpp"
#include "Ornamentable/FontDefiner.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledControlSupport.hpp"
#include "Platform/UI/Label.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class KeyedArchive;
} // namespace platform

namespace ornamentable {

// A label that takes its font and colour from a named style. Every label made is
// registered with the dynamic type manager.
class StyledLabel : public platform::Label, public DynamicFontSize {
public:
    static constexpr const char* kStyleKey = StyledControlSupport::kStyleKey;
    static constexpr const char* kShouldResizeKey = StyledControlSupport::kShouldResizeKey;

    // Keeps the base font and colour until a style is applied.
    static std::shared_ptr<StyledLabel> make(platform::Rect frame = {});
    // Nothing (and nothing registered) when the base properties do not decode.
    static std::shared_ptr<StyledLabel> fromArchive(const platform::KeyedArchive& archive);

    const std::string& labelStyle() const { return labelStyle_; }
    // Stores the name only; nothing is applied.
    void setLabelStyle(std::string labelStyle) { labelStyle_ = std::move(labelStyle); }

    bool shouldResize() const { return shouldResize_; }
    void setShouldResize(bool shouldResize) { shouldResize_ = shouldResize; }

    std::optional<platform::Color> overrideTextColor() const { return overrideTextColor_; }
    void setOverrideTextColor(std::optional<platform::Color> color) { overrideTextColor_ = color; }

    FontStyle style() const;
    // Stores the style's name, then refreshes.
    void setStyle(FontStyle style);
    // Asked anew on every use.
    std::shared_ptr<FontDefiner> fontDefiner() const;

    void resize(double factor) override;
    // Applies the font for the screen's text size and the colour again.
    virtual void refresh();

    std::size_t hash() const override { return View::hash(); }

    void encode(platform::KeyedArchive& archive) const override;
    void awakeFromNib() override;
    void prepareForInterfaceBuilder() override;

protected:
    explicit StyledLabel(platform::Rect frame);

private:
    std::string labelStyle_ = StyledControlSupport::kDefaultLabelStyle;
    bool shouldResize_ = true;
    std::optional<platform::Color> overrideTextColor_;
};

} // namespace ornamentable
