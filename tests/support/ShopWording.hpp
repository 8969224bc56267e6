#pragma once

// Words the shop writes one way on every screen, in either language: an hour
// with AM or PM ("9:00 PM", never "9:00 p. m."), a card by its brand as a
// person reads it ("Visa-*1111", "Amex-*0005", "Mastercard-*4444"), a label's
// colon followed by a space, and in Spanish Entrega for the delivery alone (a
// trade-in is a canje, a leased phone's turn-in a devolución). The rule the
// Sandbox's content check and the journeys' sweep hold every shown text to.
// Beside it, the texts wrong only in their place (wordingInContext): on one
// screen, after one of the person's choices, on a Spanish desktop.

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Why `text` is written otherwise than the shop writes it; empty when it is not.
inline std::string misWritten(std::string_view text) {
    struct Rule {
        // A text every match holds: a text without it is not searched (the
        // sweeps hold every text in sight to these rules after every step,
        // and most texts hold none of them).
        std::string_view holds;
        std::regex pattern;
        const char* why;
    };
    // A space may be a no-break space (U+00A0, as UTF-8).
    static const Rule rules[] = {
        {":", std::regex(R"([0-9]{1,2}:[0-9]{2}( |\xC2\xA0)?[aApP]\.( |\xC2\xA0)?[mM]\.)"),
         "writes an hour's a. m. or p. m. where every screen writes AM or PM"},
        {"-*", std::regex(R"((^|[^A-Za-z])(VISA|AMEX|MASTERCARD|MasterCard|DISCOVER|visa|amex|mastercard)-\*)"),
         "writes a card's brand otherwise than Visa, Amex, Mastercard or Discover"},
        // A link a window shows as it is ("tel:1-800-555-0100") has no label.
        {":", std::regex(R"((^|[^A-Za-z])(?!(tel|mailto|sms|geo|maps|webcal|callto):)[A-Za-z]+:[A-Za-z0-9$])"),
         "has no space after a label's colon"},
        {"ntreg", std::regex(R"((^|[^A-Za-z])[Ee]ntreg(a|ar|ando) (tu|su|el|la) |[Ee]ntrega (de equipo|de dispositivo|y ahorra)|con (tu )?entrega|monto de entrega)"),
         "names a trade-in or a turn-in Entrega, the delivery's word"},
    };
    const std::string plain(text);
    for (const auto& rule : rules) {
        if (text.find(rule.holds) == std::string_view::npos) continue;
        std::smatch found;
        if (!std::regex_search(plain, found, rule.pattern)) continue;
        return std::string(rule.why) + " (\"" + found.str() + "\")";
    }
    return {};
}

// A text that is wrong where it shows: on the screen named `screen` (the
// class of the screen on top), while the person's choice that stands among
// those `among` matches is one `chosen` matches (the last control clicked or
// pressed whose text `among` matches), and on a Spanish desktop alone when
// `spanishOnly`. `text` matches the text in either language.
struct WordingInContext {
    std::regex text;
    const char* screen;
    std::regex among;
    std::regex chosen;
    bool spanishOnly;
    const char* why;
};

// Each text the shop once showed in the wrong place, as a row.
inline const std::vector<WordingInContext>& wordingInContext() {
    // The choices a row's context looks among: the device picked on a wall,
    // the line a device is for, the protection chosen.
    static const std::regex anyChoice(".*");
    static const std::regex device(R"(^Test(phone|tab|watch|spot) [0-9].*)");
    // A line is chosen anew each time the Shop's devices of a kind are opened.
    static const std::regex line(
        R"(^(Alex's phone|Family tablet|Jordan's phone|Old phone|Add new (phone|tablet)|Add a line|Agregar (un teléfono nuevo|una tableta nueva|una línea)|All (phones|tablets|watches|hotspots)|Tod[oa]s( l[oa]s .*)?)$)");
    static const std::regex protection(
        R"(^(Select|Seleccionar|Keep protection|Conservar protección|Continue without protection|Continuar sin protección)$)");
    static const std::vector<WordingInContext> rows = {
        {std::regex(R"(^(Your new phone|Tu nuevo teléfono)$)"), "EquipmentProtectionViewController", device,
         std::regex("^Testwatch"), false, "heads a watch's protection page as a phone's"},
        {std::regex(R"(^(Pay the full price today or spread the cost|Paga el precio total hoy o divide el costo))"),
         "PricingOptionsViewController", line, std::regex("^Family tablet$"), false,
         "offers to spread the cost of a device the line may buy at its full price alone"},
        {std::regex(R"(^(Veltro Complete combines device protection|Veltro Complete combina protección del equipo))"),
         "OrderSummaryViewController", protection, std::regex("^(Continue without protection|Continuar sin protección)$"), false,
         "speaks of the protection bundle on an order that takes no protection"},
        {std::regex("^Calendar$"), "EventEditViewController", anyChoice, anyChoice, true,
         "names the calendar in English on a Spanish desktop"},
    };
    return rows;
}

// Why `text`, shown on `screen` after `choices` (the texts of the controls
// the person clicked or pressed, in order), is wrong there; empty when it is not.
inline std::string misWrittenIn(const std::string& text, const std::string& screen, bool spanish,
                                const std::vector<std::string>& choices) {
    for (const auto& row : wordingInContext()) {
        if (row.spanishOnly && !spanish) continue;
        if (screen.rfind(row.screen, 0) != 0) continue;
        if (!std::regex_search(text, row.text)) continue;
        const auto standing = std::find_if(choices.rbegin(), choices.rend(),
                                           [&row](const std::string& choice) { return std::regex_search(choice, row.among); });
        if (standing == choices.rend() || !std::regex_search(*standing, row.chosen)) continue;
        return std::string(row.why) + " (after \"" + *standing + "\")";
    }
    return {};
}

} // namespace testsupport
