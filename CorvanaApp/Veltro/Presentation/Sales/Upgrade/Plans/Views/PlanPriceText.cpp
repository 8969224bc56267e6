/*
 * Formats both amounts as currency, lays them out as one styled line, then restyles just the part
 * that holds the base price.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanPriceText.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

platform::AttributedString PlanPriceText::make(double base, double final, const std::string& suffix, Strike strike) {
    // With base 50 and final 40 both modes strike. With base 40 and final 50 only whenDifferent
    // does, and equal amounts give the final price alone.
    const bool struck = strike == Strike::whenLower ? final < base : final != base;
    const std::string finalText = veltroui::Formatters::formatForCurrencyDisplay(final);
    if (!struck) {
        return StyledText::getAttributedText(finalText + suffix, ornamentable::FontStyle::Body1, std::nullopt,
                                             platform::FontWeight::medium);
    }
    const std::string baseText = veltroui::Formatters::formatForCurrencyDisplay(base);
    auto text = StyledText::getAttributedText(baseText + " " + finalText + suffix, ornamentable::FontStyle::Body1,
                                              std::nullopt, platform::FontWeight::medium);
    // The range is looked up in the finished text, so the strike covers the base price and leaves
    // the final price and suffix as they were.
    if (auto range = text.find(baseText)) {
        platform::TextAttributes crossed;
        crossed.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::SectionTitle);
        crossed.strikethrough = true;
        text.addAttributes(*range, crossed);
    }
    return text;
}

} // namespace veltro
