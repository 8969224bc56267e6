/*
 * Keeps styled text as one byte string plus a list of attribute runs and changes the two in step.
 * Appending plain text stretches the last run or adds one. Styling a range cuts the runs at its
 * two ends, merges the new attributes into the runs between, then joins equal neighbours again.
 * Because runs end up coalesced, equal styling gives equal run lists, which comparison relies on.
 */
#include "Platform/UI/AttributedString.hpp"

#include <algorithm>

namespace platform {

TextAttributes TextAttributes::mergedOver(const TextAttributes& base) const {
    TextAttributes merged = base;
    if (font) merged.font = font;
    if (foregroundColor) merged.foregroundColor = foregroundColor;
    if (backgroundColor) merged.backgroundColor = backgroundColor;
    // The flags are or-ed, so merging can switch a line on but not off.
    merged.strikethrough = strikethrough || base.strikethrough;
    merged.underline = underline || base.underline;
    // Zero counts as not set here and for kern: a base offset of 3 survives a merge with 0.
    if (baselineOffset != 0.0) merged.baselineOffset = baselineOffset;
    if (link) merged.link = link;
    if (paragraph) merged.paragraph = paragraph;
    if (kern != 0.0) merged.kern = kern;
    return merged;
}

AttributedString::AttributedString(std::string text, TextAttributes attributes) : text_(std::move(text)) {
    // Empty text gets no run and its attributes are dropped, since runs are never zero bytes long.
    if (!text_.empty()) {
        runs_.push_back({{0, text_.size()}, std::move(attributes)});
    }
}

void AttributedString::append(const std::string& text, const TextAttributes& attributes) {
    if (text.empty()) {
        return;
    }
    // The runs are coalesced already: only the last one can take the text in.
    if (!runs_.empty() && runs_.back().range.end() == text_.size() && runs_.back().attributes == attributes) {
        runs_.back().range.length += text.size();
    } else {
        // The new run starts at the old size, so the text may grow only after this. Appending "cd"
        // to "ab" gives a run at 2 of length 2.
        runs_.push_back({{text_.size(), text.size()}, attributes});
    }
    text_ += text;
}

void AttributedString::append(const AttributedString& other) {
    const std::size_t base = text_.size();
    text_ += other.text_;
    for (auto run : other.runs_) {
        // Shifts the run past the existing text: with 5 bytes already here, a run at 0 lands at 5.
        run.range.location += base;
        runs_.push_back(std::move(run));
    }
    coalesce();
}

void AttributedString::splitAt(std::size_t offset) {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        auto& run = runs_[i];
        if (offset > run.range.location && offset < run.range.end()) {
            // The tail is built before the run is shortened, because the run's end depends on its
            // length. An offset on a run's edge splits nothing.
            Run tail{{offset, run.range.end() - offset}, run.attributes};
            run.range.length = offset - run.range.location;
            runs_.insert(runs_.begin() + static_cast<long>(i) + 1, std::move(tail));
            return;
        }
    }
}

void AttributedString::addAttributes(TextRange bytes, const TextAttributes& attributes) {
    const std::size_t start = std::min(bytes.location, text_.size());
    const std::size_t end = std::min(bytes.end(), text_.size());
    if (start >= end) {
        return;
    }
    // After both cuts no run straddles an edge. Styling 2 bytes at 2 in a single run of 6 gives
    // runs of 2, 2 and 2, and only the middle one passes the test below.
    splitAt(start);
    splitAt(end);
    for (auto& run : runs_) {
        if (run.range.location >= start && run.range.end() <= end) {
            run.attributes = attributes.mergedOver(run.attributes);
        }
    }
    coalesce();
}

bool AttributedString::addAttributesUtf16(TextRange utf16, const TextAttributes& attributes) {
    auto bytes = TextRanges::bytesFromUtf16(text_, utf16);
    if (!bytes) {
        return false;
    }
    addAttributes(*bytes, attributes);
    return true;
}

std::optional<TextRange> AttributedString::find(const std::string& needle) const {
    if (needle.empty()) {
        return std::nullopt;
    }
    auto at = text_.find(needle);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return TextRange{at, needle.size()};
}

TextAttributes AttributedString::attributesAt(std::size_t offset) const {
    for (const auto& run : runs_) {
        if (offset >= run.range.location && offset < run.range.end()) {
            return run.attributes;
        }
    }
    return {};
}

std::optional<std::string> AttributedString::linkAt(std::size_t offset) const { return attributesAt(offset).link; }

std::vector<std::string> AttributedString::links() const {
    std::vector<std::string> result;
    for (const auto& run : runs_) {
        // Neighbouring runs with the same link count once, as when part of a link is bold. A link
        // that returns after a different one is listed again.
        if (run.attributes.link && (result.empty() || result.back() != *run.attributes.link)) {
            result.push_back(*run.attributes.link);
        }
    }
    return result;
}

void AttributedString::coalesce() {
    std::vector<Run> merged;
    for (auto& run : runs_) {
        if (run.range.length == 0) {
            continue;
        }
        if (!merged.empty() && merged.back().attributes == run.attributes &&
            merged.back().range.end() == run.range.location) {
            merged.back().range.length += run.range.length;
        } else {
            merged.push_back(std::move(run));
        }
    }
    runs_ = std::move(merged);
}

} // namespace platform
