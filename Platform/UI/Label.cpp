#include "Platform/UI/Label.hpp"

#include "Platform/Text/Graphemes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform {

namespace {
Label::TextMeasure& textMeasure() {
    static Label::TextMeasure measure;
    return measure;
}
// Counts the measures set: a height kept from before another measure was set
// (the views laid out before the renderer came) is measured again.
std::uint64_t& measureGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}
} // namespace

void Label::setTextMeasure(TextMeasure measure) {
    textMeasure() = std::move(measure);
    ++measureGeneration();
}

void Label::setNumberOfLines(int lines) { assign(numberOfLines_, std::max(0, lines)); }

void Label::setMinimumScaleFactor(double factor) {
    assign(minimumScaleFactor_, std::isfinite(factor) ? std::clamp(factor, 0.0, 1.0) : 0.0);
}

bool Label::activateLink(const std::string& link) {
    if (!linkHandler_ || !attributedText() || link.empty()) {
        return false;
    }
    const auto links = attributedText()->links();
    if (std::find(links.begin(), links.end(), link) == links.end()) {
        return false;
    }
    auto handler = linkHandler_;
    handler(link);
    return true;
}

std::string Label::spokenText() const {
    auto own = View::spokenText();
    return own.empty() ? text() : own;
}

double Label::contentHeight(double width) const {
    if (text().empty()) {
        return 0.0;
    }
    const Font font = measuredFont();
    const bool styled = attributedText().has_value();
    if (measured_ && measured_->width == width && measured_->lines == numberOfLines_ && measured_->font == font &&
        measured_->styled == styled && measured_->generation == measureGeneration() && measured_->text == text()) {
        return measured_->height;
    }
    if (!measured_) measured_ = Measured{};
    measured_->text = text();
    measured_->font = font;
    measured_->styled = styled;
    measured_->generation = measureGeneration();
    measured_->lines = numberOfLines_;
    measured_->width = width;
    measured_->height = measure(width);
    return measured_->height;
}

Font Label::measuredFont() const {
    // A styled text is as tall as its largest run (an amount set large
    // beside the label's own font).
    Font largest = font();
    if (const auto& styled = attributedText()) {
        for (const auto& run : styled->runs()) {
            if (run.attributes.font && run.attributes.font->pointSize > largest.pointSize) largest = *run.attributes.font;
        }
    }
    return largest;
}

double Label::measure(double width) const {
    if (const auto& drawn = textMeasure()) {
        if (const auto shown = drawn(*this, width); shown && shown->lines > 0) {
            // No more lines than the label allows, each as tall as drawn.
            if (numberOfLines_ > 0 && shown->lines > numberOfLines_) {
                return shown->height * numberOfLines_ / shown->lines;
            }
            return shown->height;
        }
    }
    // Each paragraph wraps at an average glyph width of half the point size
    // (of its runs' sizes, by their length); a line is as tall as the largest.
    const Font measured = measuredFont();
    double size = font().pointSize;
    if (const auto& styled = attributedText(); styled && !styled->string().empty()) {
        double weighted = 0;
        for (const auto& run : styled->runs()) {
            const double runSize = run.attributes.font ? run.attributes.font->pointSize : font().pointSize;
            weighted += runSize * static_cast<double>(run.range.length);
        }
        size = weighted / static_cast<double>(styled->string().size());
    }
    const double glyph = std::max(1.0, size * 0.5);
    const double perLine = std::max(1.0, std::floor(width / glyph));
    std::size_t lines = 0;
    std::size_t start = 0;
    const std::string& t = text();
    while (start <= t.size()) {
        auto end = t.find('\n', start);
        if (end == std::string::npos) {
            end = t.size();
        }
        const std::size_t bytes = end - start;
        if (!(width > 0) || static_cast<double>(bytes) <= perLine) {
            // A paragraph has no more characters than bytes: one that fits a
            // line by its bytes takes one line, and without a width every
            // paragraph is one line; neither needs its characters counted.
            ++lines;
        } else {
            const double chars = static_cast<double>(Graphemes::count(std::string_view(t).substr(start, bytes)));
            lines += static_cast<std::size_t>(std::max(1.0, std::ceil(chars / perLine)));
        }
        start = end + 1;
    }
    if (numberOfLines_ > 0) {
        lines = std::min<std::size_t>(lines, static_cast<std::size_t>(numberOfLines_));
    }
    return static_cast<double>(lines) * measured.lineHeight();
}

} // namespace platform
