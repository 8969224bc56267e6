#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCellTapHandler.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/View.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace veltro {

class ColorCell;
class ColorChoice;
class ColorChooserDelegate;

// The colour swatches of a product page, wrapped onto as many rows as the
// screen's width needs, at most one selected. A tap selects a swatch and tells
// the delegate the colour's id and name. An adjustable element: a step up or
// down moves the selection as a tap does.
class ColorChooser : public platform::View, public ColorCellTapHandler {
public:
    static constexpr double kSpacing = 10.0;
    static constexpr double kScreenMargin = 20.0;

    // Built with one empty colour and no swatch until `choices` is set.
    static std::shared_ptr<ColorChooser> make();

    // Held weakly: the page's presenter owns the screen that shows the chooser.
    std::shared_ptr<ColorChooserDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ColorChooserDelegate>& delegate) { delegate_ = delegate; }

    const std::vector<std::shared_ptr<const ColorChoice>>& choices() const { return choices_; }
    // Rebuilds the swatches; nothing stays selected, so set the selection afterwards.
    void setChoices(std::vector<std::shared_ptr<const ColorChoice>> choices);

    // The selected colour, else the first; nothing without colours.
    std::shared_ptr<const ColorChoice> getCurrentSelection() const;
    // Selects the swatch at `index` without telling the delegate; an index
    // outside the swatches changes nothing, rather than reading past them: the
    // index comes from the page's content, and a place that names no swatch
    // must cost the selection, not the program.
    void setCurrentSelection(std::size_t index);
    void clearPreviousSelection();
    std::optional<std::size_t> selection() const { return selection_; }
    const std::vector<std::shared_ptr<ColorCell>>& buttons() const { return buttons_; }

    void reload();
    // Builds the swatches in their rows inside the chooser, in the order of
    // `choices`; `reload()` keeps what it gives as `buttons`.
    std::vector<std::shared_ptr<ColorCell>> buildCellArray();
    // Swatches per row on the device's screen; at least one. Static and public:
    // it reads the device's screen alone, nothing of a chooser, so every
    // chooser gets the same answer.
    static std::size_t numberOfCellsToFit();

    void colorCellDidReceiveTap(const std::shared_ptr<ColorCell>& cell) override;

    // All swatches on one line, and one swatch's height times the factor.
    platform::Size intrinsicContentSize() const;

    void accessibilityIncrement() override;
    void accessibilityDecrement() override;
    void awakeFromNib() override;

    ColorChooser();

private:
    void setupAccessibility();
    void cleanup();
    void step(int by);
    void updateAccessibility();

    std::weak_ptr<ColorChooserDelegate> delegate_;
    std::vector<std::shared_ptr<const ColorChoice>> choices_;
    std::vector<std::shared_ptr<ColorCell>> buttons_;
    std::optional<std::size_t> selection_;
};

} // namespace veltro
