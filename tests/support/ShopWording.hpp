#pragma once

// Words the shop writes one way on every screen, in either language: an hour
// with AM or PM ("9:00 PM", never "9:00 p. m."), a card by its brand as a
// person reads it ("Visa-*1111", "Amex-*0005", "Mastercard-*4444"), a label's
// colon followed by a space, and in Spanish Entrega for the delivery alone (a
// trade-in is a canje, a leased phone's turn-in a devolución). The rule the
// Sandbox's content check and the journeys' sweep hold every shown text to.

#include <regex>
#include <string>
#include <string_view>

namespace testsupport {

// Why `text` is written otherwise than the shop writes it; empty when it is not.
inline std::string misWritten(std::string_view text) {
    struct Rule {
        std::regex pattern;
        const char* why;
    };
    // A space may be a no-break space (U+00A0, as UTF-8).
    static const Rule rules[] = {
        {std::regex(R"([0-9]{1,2}:[0-9]{2}( |\xC2\xA0)?[aApP]\.( |\xC2\xA0)?[mM]\.)"),
         "writes an hour's a. m. or p. m. where every screen writes AM or PM"},
        {std::regex(R"((^|[^A-Za-z])(VISA|AMEX|MASTERCARD|MasterCard|DISCOVER|visa|amex|mastercard)-\*)"),
         "writes a card's brand otherwise than Visa, Amex, Mastercard or Discover"},
        // A link a window shows as it is ("tel:1-800-555-0100") has no label.
        {std::regex(R"((^|[^A-Za-z])(?!(tel|mailto|sms|geo|maps|webcal|callto):)[A-Za-z]+:[A-Za-z0-9])"),
         "has no space after a label's colon"},
        {std::regex(R"((^|[^A-Za-z])[Ee]ntreg(a|ar|ando) (tu|su|el|la) |[Ee]ntrega (de equipo|de dispositivo|y ahorra)|con (tu )?entrega|monto de entrega)"),
         "names a trade-in or a turn-in Entrega, the delivery's word"},
    };
    const std::string plain(text);
    for (const auto& rule : rules) {
        std::smatch found;
        if (!std::regex_search(plain, found, rule.pattern)) continue;
        return std::string(rule.why) + " (\"" + found.str() + "\")";
    }
    return {};
}

} // namespace testsupport
