/*
 * Turns a view tree into text, one line per view, with children indented below their parent. The
 * entry function starts a recursive walk at depth zero, and small helpers write colours, insets
 * and styled text in a fixed form. Missing values get a mark of their own, so that absent and
 * empty don't look alike. Equal texts mean that two trees agree in everything written here, and in
 * nothing beyond it.
 */
#pragma once

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableViewCell.hpp"

#include <sstream>
#include <string>

// Everything a person could see of a view and its subviews, as text, so that two
// cells can be compared line by line (a reused one against a fresh one).
namespace view_state_text {

// A missing colour becomes "-", which no real colour can produce, since those have four numbers
// with commas, such as "1,0,0,1".
inline std::string colour(const std::optional<platform::Color>& c) {
    if (!c) return "-";
    std::ostringstream out;
    out << c->red << "," << c->green << "," << c->blue << "," << c->alpha;
    return out.str();
}

inline std::string insets(const platform::EdgeInsets& e) {
    std::ostringstream out;
    out << e.top << "/" << e.left << "/" << e.bottom << "/" << e.right;
    return out.str();
}

// No text gives "-", an empty text gives two quotes. A run at 0 of length 4 with a link, but no
// colour or font, reads " [0+4 fg - link]". A link shows only that it is there, and a font only
// its name, so a different target or size goes unseen.
inline std::string attributed(const std::optional<platform::AttributedString>& text) {
    if (!text) return "-";
    std::ostringstream out;
    out << "'" << text->string() << "'";
    for (const auto& run : text->runs()) {
        out << " [" << run.range.location << "+" << run.range.length << " fg " << colour(run.attributes.foregroundColor)
            << (run.attributes.strikethrough ? " strike" : "") << (run.attributes.link ? " link" : "")
            << (run.attributes.font ? " " + run.attributes.font->name : "") << "]";
    }
    return out.str();
}

// The depth must not be negative, as it is cast to an unsigned size for the indent. The type name
// is that of the object itself, not of the base class; its spelling depends on the compiler, so
// compare texts from the same build only. A view without a fixed height gets -1.
inline void describe(const platform::View& view, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << typeid(view).name() << " hidden " << view.isHidden()
        << " alpha " << view.alpha() << " bg " << colour(view.backgroundColor()) << " tint " << colour(view.tintColor())
        << " corner " << view.cornerRadius() << " border " << view.borderWidth() << " " << colour(view.borderColor())
        << " shadow " << view.hasShadow() << " touch " << view.isUserInteractionEnabled() << " ax "
        << view.isAccessibilityElement() << " '" << view.accessibilityLabel() << "' '" << view.accessibilityValue()
        << "' " << view.accessibilityTraits() << " margins " << insets(view.layoutHints().margins) << " height "
        << view.layoutHints().height.value_or(-1);
    // These checks are separate and not an else chain: a view that matches several types gets the
    // part for each of them.
    if (const auto* label = dynamic_cast<const platform::Label*>(&view)) {
        out << " text '" << label->text() << "' styled " << attributed(label->attributedText()) << " colour "
            << colour(label->textColor()) << " font " << label->font().name << "/" << label->font().pointSize
            << " align " << static_cast<int>(label->textAlignment()) << " lines " << label->numberOfLines();
    }
    if (const auto* styled = dynamic_cast<const ornamentable::StyledLabel*>(&view)) {
        out << " style " << styled->labelStyle;
    }
    if (const auto* button = dynamic_cast<const platform::Button*>(&view)) {
        // Reads the normal state's title only; a title that differs just in the selected state
        // doesn't show.
        out << " title '" << button->title(platform::ControlState::normal).value_or("<none>") << "' enabled "
            << button->isEnabled() << " selected " << button->isSelected();
    }
    if (const auto* image = dynamic_cast<const platform::ImageView*>(&view)) {
        out << " image '" << (image->image() ? image->image()->name : "<none>") << "' remote '" << image->remoteURL()
            << "'";
    }
    if (const auto* cell = dynamic_cast<const platform::TableViewCell*>(&view)) {
        out << " accessory " << static_cast<int>(cell->accessoryType()) << " selection "
            << static_cast<int>(cell->selectionStyle()) << " separator " << insets(cell->separatorInset());
    }
    if (const auto* stack = dynamic_cast<const platform::StackView*>(&view)) {
        out << " arranged " << stack->arrangedSubviews().size();
    }
    out << "\n";
    // Runs after the line break, so each child starts its own line. Children keep their order, so
    // the same subviews in another order give another text.
    for (const auto& child : view.subviews()) describe(*child, depth + 1, out);
}

inline std::string of(const platform::View& view) {
    std::ostringstream out;
    describe(view, 0, out);
    return out.str();
}

} // namespace view_state_text
