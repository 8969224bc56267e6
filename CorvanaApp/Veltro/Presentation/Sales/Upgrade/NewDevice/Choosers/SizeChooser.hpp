#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCellTapHandler.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/StackView.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace veltro {

class SizeCell;
class SizeChoice;
class SizeChooserDelegate;

// The row of storage-size buttons of a product page: one SizeCell per
// variant, side by side in a thin grey rounded frame, the selected one
// outlined. A tap moves the selection and tells the delegate the variant's id
// and text. An adjustable element: a step up or down moves the selection as a
// tap does.
class SizeChooser : public platform::StackView, public SizeCellTapHandler {
public:
    static constexpr double BORDER_WIDTH = 1.0;
    static constexpr double CORNER_RADIUS = 5.0;
    static constexpr double sizeOffset = 2.0;

    // Built with one empty variant until `choices` is set.
    static std::shared_ptr<SizeChooser> make();

    // Held weakly: the page's presenter owns the screen that shows the chooser.
    std::shared_ptr<SizeChooserDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SizeChooserDelegate>& delegate) { delegate_ = delegate; }

    const std::vector<std::shared_ptr<const SizeChoice>>& choices() const { return choices_; }
    // Rebuilds the buttons; nothing stays selected, so set the selection afterwards.
    void setChoices(std::vector<std::shared_ptr<const SizeChoice>> choices);

    // The selected variant, else the first; nothing without variants.
    std::shared_ptr<const SizeChoice> getCurrentSelection() const;
    // Selects the button at `index` without telling the delegate; an index
    // outside the buttons changes nothing, rather than reading past them: the
    // page takes the index from its content, and a place that names no button
    // must cost the selection, not the program.
    void setCurrentSelection(std::size_t index);
    void clearPreviousSelection();
    std::optional<std::size_t> selection() const { return selection_; }
    const std::vector<std::shared_ptr<SizeCell>>& buttons() const { return buttons_; }

    void reload();

    void sizeCellDidReceiveTap(const std::shared_ptr<SizeCell>& cell) override;

    // The buttons' width side by side plus the offset, and the button height times the factor.
    platform::Size intrinsicContentSize() const;

    void accessibilityIncrement() override;
    void accessibilityDecrement() override;
    void awakeFromNib() override;

    SizeChooser();

private:
    void setup();
    void cleanup();
    std::vector<std::shared_ptr<SizeCell>> buildButtons();
    void layoutButtons();
    void step(int by);
    void updateAccessibility();

    std::weak_ptr<SizeChooserDelegate> delegate_;
    std::vector<std::shared_ptr<const SizeChoice>> choices_;
    std::vector<std::shared_ptr<SizeCell>> buttons_;
    std::optional<std::size_t> selection_;
};

} // namespace veltro
