// Roads of the text mode walked as a person at the terminal walks them: the
// shipped program started without a display, against a Sandbox in this
// process, answered on its standard input with the numbers the screens print
// and the texts a person types (a Tab, Ctrl-A, bytes of another encoding, a
// text longer than the field takes, the end of the input at a prompt).
#include "ApplicationProgram.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Sandbox/Fault.hpp"
#include "tests/support/TextModeNumbers.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"

namespace text_mode_roads_tests {

// One thing a person does at the terminal: once the program has printed
// `when` (since the step before), the numbers of `choose` on the screen
// printed last, then `text` at the prompt for text that follows. `endInput`
// ends the input (Ctrl-D) after the numbers, at that prompt when the step
// has one instead of its text. `first` is what the world does before the step
// (a fault the test states). A step with a `signal` sends it to the program
// (SIGINT: a Ctrl-C) once `when` has been printed, with or without a prompt.
struct Typed {
    std::string when;
    std::vector<std::string> choose = {};
    std::optional<std::string> text = std::nullopt;
    bool endInput = false;
    std::function<void()> first = nullptr;
    int signal = 0;
};

struct Session {
    qttest::ChildRun run;
    std::size_t reached = 0;  // the steps taken
    std::string seen;         // the `when` of each, a line each
};

// The number in front of what shows `label` on `screen` ("3) [Continue]",
// "- 7) Call care now", "15) *Shop*", a box by its caption: "4) [ ] Choose
// this store"); the last one when several do. A label
// "@<text>" is the first thing numbered after the line that shows the text
// (the first day under "Pickup day", whatever the day).
std::optional<std::string> numberOf(const std::string& screen, const std::string& label) {
    static const std::regex number(R"((\d+)\) )");
    if (label.rfind("@", 0) == 0) {
        const auto at = screen.find(label.substr(1));
        std::smatch first;
        if (at == std::string::npos) return std::nullopt;
        const auto after = screen.substr(screen.find('\n', at) == std::string::npos ? at : screen.find('\n', at));
        if (!std::regex_search(after, first, number)) return std::nullopt;
        return first[1].str();
    }
    // "[Chat]": the button of that title alone, not "Chat with us".
    if (label.size() > 2 && label.front() == '[' && label.back() == ']') {
        std::optional<std::string> found;
        for (auto at = screen.find(") " + label); at != std::string::npos; at = screen.find(") " + label, at + 1)) {
            auto from = at;
            while (from > 0 && std::isdigit(static_cast<unsigned char>(screen[from - 1]))) --from;
            if (from < at) found = screen.substr(from, at - from);
        }
        return found;
    }
    return testsupport::textModeNumberOf(screen, label);
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The program answered as the steps say. Before the first step the one-time
// screens are answered by their `goOn` button; a step waits for its text (the
// program prints the screen again whenever it changes) until the deadline.
Session typeAtTheProgram(const std::map<std::string, std::optional<std::string>>& env, const std::vector<Typed>& steps,
                         const std::string& goOn, qttest::Streams streams = qttest::Streams::pipes,
                         std::chrono::seconds deadline = std::chrono::seconds(100)) {
    Session session;
    std::string sinceStep;  // the output since the step before was taken, up to the last reply
    std::string screen;     // the outline with numbers printed last
    std::optional<Typed> asking;
    const auto replies = [&](const std::string& since) -> std::optional<qttest::Reply> {
        const std::string shown = sinceStep + since;
        if (asking && endsWith(since, ": ")) {
            const auto step = *std::exchange(asking, std::nullopt);
            sinceStep.clear();
            if (!step.text) return qttest::Reply{"", true};
            return qttest::Reply{*step.text + "\n"};
        }
        if (session.reached < steps.size() && steps[session.reached].signal != 0 &&
            shown.find(steps[session.reached].when) != std::string::npos) {
            const auto& step = steps[session.reached++];
            session.seen += step.when + "\n";
            sinceStep.clear();
            return qttest::Reply{"", false, step.signal};
        }
        if (!endsWith(since, "> ")) return std::nullopt;
        static const std::regex numbered(R"(\d+\) )");
        if (std::regex_search(since, numbered)) screen = since;
        if (session.reached < steps.size()) {
            const auto& step = steps[session.reached];
            std::string numbers;
            bool found = shown.find(step.when) != std::string::npos;
            for (const auto& label : step.choose) {
                const auto number = found ? numberOf(screen, label) : std::nullopt;
                found = found && number;
                if (number) numbers += *number + "\n";
            }
            if (found) {
                ++session.reached;
                session.seen += step.when + "\n";
                if (step.first) step.first();
                sinceStep.clear();
                // The prompt for text follows the numbers; a step that ends the
                // input after choices ends it at that prompt.
                if (step.text || (step.endInput && !step.choose.empty())) {
                    asking = step;
                } else if (step.endInput) {
                    return qttest::Reply{"", true};
                }
                return qttest::Reply{numbers};
            }
        }
        sinceStep = shown;
        if (session.reached == 0) {
            if (auto number = numberOf(screen, goOn); number && since.find("[" + goOn + "]") != std::string::npos) {
                return qttest::Reply{*number + "\n"};
            }
        }
        // The screen is printed again by itself once it changes.
        return std::nullopt;
    };
    session.run = qttest::runDialog(VELTRO_BETA, env, {"--interactive"}, streams, replies, deadline);
    return session;
}

// The words a road reads and says, in one language of the desktop.
struct Language {
    const char* name;
    const char* lang;  // LANG and LANGUAGE
    std::map<std::string, std::string> words;
    std::string operator[](const std::string& key) const { return words.at(key); }
};

const Language kEnglish{"English", "en_US",
                        {
                            {"goOn", "Continue"},
                            {"tabs.dashboard", "*Dashboard*"},
                            {"tab.support", "Support"},
                            {"support.callNow", "Call care now"},
                            {"support.chat", "Chat with us"},
                            {"chat.name", "Name"},
                            {"chat.bill", "My bill"},
                            {"chat.start", "Start"},
                            {"chat.details", "Enter details"},
                            {"chat.zip", "Enter your ZIP code"},
                            {"chat.zipTitle", "ZIP code"},
                            {"chat.ended", "Chat ended at"},
                            {"said.tab", "Not done: Name does not take a Tab. Name stays empty."},
                            {"said.ctrlA", "Not done: Name does not take Ctrl-A. Name keeps \"Ann Lee\"."},
                            {"said.encoding", "Not done: Name does not take bytes that are not UTF-8. Name keeps \"Ann Lee\"."},
                            {"said.limit", "Not done: Name holds at most 255 characters. Name keeps \"Ann Lee\"."},
                            {"said.zipLimit", "Not done: Enter your ZIP code holds at most 5 characters. Enter your ZIP code stays empty."},
                            {"said.ended", "The input ended before the new text came: <Enter your ZIP code: > is kept as it was."},
                            {"disabled", "disabled"},
                            {"chosen", "(chosen)"},
                            {"notDone", "Not done"},
                            {"tab.dashboard", "Dashboard"},
                            {"tab.shop", "Shop"},
                            {"shop.promo", "Meet Testphone 13"},
                            {"said.tabShown", "Shop is the tab shown already."},
                            {"up.new", "Get a new device"},
                            {"up.wall", "Choose your device"},
                            {"up.details", "Device details"},
                            {"up.addToCart", "Add to cart"},
                            {"up.options", "Payment options"},
                            {"up.protection", "Device protection"},
                            {"up.select", "Select"},
                            {"up.current", "Your current device"},
                            {"up.turnIn", "Turn in your leased device"},
                            {"up.review", "Review your cart"},
                            {"up.checkout", "Checkout"},
                            {"up.financing", "Financing offers"},
                            {"up.personal", "Personal information"},
                            {"up.standard", "Standard shipping"},
                            {"up.pickup", "Pick up in a store"},
                            {"up.findStore", "Find a store"},
                            {"up.search", "Search City, address or ZIP code"},
                            {"up.chooseStore", "Choose this store"},
                            {"up.favorite", "Make favorite"},
                            {"up.call", "Call"},
                            {"up.day", "Pickup day"},
                            {"up.time", "Pickup time"},
                            {"up.cvv", "Security code"},
                            {"up.place", "Place order"},
                            {"up.directions", "Get directions"},
                            {"up.calendar", "Add to calendar"},
                            {"said.calendar", "The event is saved in "},
                            {"dir.notFound", "No directions to the store"},
                            {"ok", "OK"},
                            {"support.search", "Search support"},
                            {"said.lineCut", "Not done: a terminal passes on at most 4095 bytes of a line and this line reached that, so its end may be lost; nothing was changed."},
                            {"profile", "Profile and menu"},
                            {"settings", "Settings"},
                            {"settings.environment", "Environment"},
                            {"said.link", "link for the desktop to open: "},
                            {"save", "Save"},
                            {"back", "Back"},
                            {"pay.open", "Make a payment"},
                            {"login.user", "User name"},
                            {"login.password", "Password"},
                            {"login.signIn", "Sign in"},
                            {"pay.amount", "Payment amount"},
                            {"pay.next", "Next"},
                            {"pay.tooSmall", "The amount must be at least $5."},
                            {"pay.tooLarge", "The amount cannot be more than $2500."},
                            {"said.point", "Not done: Payment amount does not take \".\". Payment amount keeps \"$182.45\"."},
                            {"said.minus", "Not done: Payment amount does not take \"-\". Payment amount keeps \"$182.45\"."},
                            {"said.letter", "Not done: Payment amount does not take \"a\". Payment amount keeps \"$182.45\"."},
                            {"said.decimals", "Not done: Payment amount takes at most 2 digits after the point. Payment amount keeps \"$182.45\"."},
                            {"report.row", "Report a network issue"},
                            {"report.map", "Choose a place on the map"},
                            {"report.search", "Search Search for an address"},
                            {"cancel", "Cancel"},
                            {"pay.warning", "Payment warning"},
                            {"pay.review", "Review your payment"},
                            {"pay.authorize", "Authorize"},
                            {"pay.received", "Your payment was received."},
                            {"tab.billing", "Billing"},
                            {"billing.thanks", "Thank you for your payment of $5.00"},
                            {"shop.banner", "Spring upgrade days"},
                            {"chat.hide", "Hide chat"},
                            {"chat.lastBill", "Is this about your last bill?"},
                            {"chat.fixed", "Thanks, your bill is fixed."},
                            {"pay.processing", "Processing\u2026"},
                            {"said.interruptRefused", "Not ended: a payment is under way (\"Processing\u2026\"); press Ctrl-C again once it is done."},
                            {"said.interrupted", "Ended by Ctrl-C."},
                        }};

const Language kSpanish{"Spanish", "es_US",
                        {
                            {"goOn", "Continuar"},
                            {"tabs.dashboard", "*Inicio*"},
                            {"tab.support", "Ayuda"},
                            {"support.callNow", "Llamar a servicio ahora"},
                            {"support.chat", "Chatea con nosotros"},
                            {"chat.name", "Nombre"},
                            {"chat.bill", "Mi factura"},
                            {"chat.start", "Empezar"},
                            {"chat.details", "Ingresar datos"},
                            {"chat.zip", "Escribe tu código postal"},
                            {"chat.zipTitle", "Código postal"},
                            {"chat.ended", "El chat terminó a las"},
                            {"said.tab", "No se hizo: Nombre no admite un tabulador. Nombre sigue vacío."},
                            {"said.ctrlA", "No se hizo: Nombre no admite Ctrl-A. Nombre conserva \"Ann Lee\"."},
                            {"said.encoding", "No se hizo: Nombre no admite bytes que no son UTF-8. Nombre conserva \"Ann Lee\"."},
                            {"said.limit", "No se hizo: Nombre admite como mucho 255 caracteres. Nombre conserva \"Ann Lee\"."},
                            {"said.zipLimit", "No se hizo: Escribe tu código postal admite como mucho 5 caracteres. Escribe tu código postal sigue vacío."},
                            {"said.ended", "La entrada terminó antes de que llegara el texto nuevo: <Escribe tu código postal: > se queda como estaba."},
                            {"disabled", "no disponible"},
                            {"chosen", "(elegido)"},
                            {"notDone", "No se hizo"},
                            {"tab.dashboard", "Inicio"},
                            {"tab.shop", "Tienda"},
                            {"shop.promo", "Conoce Testphone 13"},
                            {"said.tabShown", "Tienda ya es la pestaña que se muestra."},
                            {"up.new", "Obtén un equipo nuevo"},
                            {"up.wall", "Elige tu dispositivo"},
                            {"up.details", "Detalles del dispositivo"},
                            {"up.addToCart", "Agregar al carrito"},
                            {"up.options", "Opciones de pago"},
                            {"up.protection", "Protección del equipo"},
                            {"up.select", "Seleccionar"},
                            {"up.current", "Tu dispositivo actual"},
                            {"up.turnIn", "Devuelve tu dispositivo arrendado"},
                            {"up.review", "Revisa tu carrito"},
                            {"up.checkout", "Pagar"},
                            {"up.financing", "Ofertas de financiamiento"},
                            {"up.personal", "Información personal"},
                            {"up.standard", "Envío estándar"},
                            {"up.pickup", "Recoger en una tienda"},
                            {"up.findStore", "Buscar tienda"},
                            {"up.search", "Buscar Ciudad, dirección o código postal"},
                            {"up.chooseStore", "Elegir esta tienda"},
                            {"up.favorite", "Marcar como favorita"},
                            {"up.call", "Llamar"},
                            {"up.day", "Día de recogida"},
                            {"up.time", "Hora de recogida"},
                            {"up.cvv", "Código de seguridad"},
                            {"up.place", "Realizar pedido"},
                            {"up.directions", "Cómo llegar"},
                            {"up.calendar", "Agregar al calendario"},
                            {"said.calendar", "El evento se guardó en "},
                            {"dir.notFound", "No hay indicaciones para llegar a la tienda"},
                            {"ok", "Aceptar"},
                            {"support.search", "Buscar en ayuda"},
                            {"said.lineCut", "No se hizo: una terminal pasa como mucho 4095 bytes de una línea y esta llegó a ese límite, así que su final puede haberse perdido; no se cambió nada."},
                            {"profile", "Perfil y menú"},
                            {"settings", "Configuración"},
                            {"settings.environment", "Entorno"},
                            {"said.link", "enlace para que el escritorio lo abra: "},
                            {"save", "Guardar"},
                            {"back", "Atrás"},
                            {"pay.open", "Hacer un pago"},
                            {"login.user", "Nombre de usuario"},
                            {"login.password", "Contraseña"},
                            {"login.signIn", "Iniciar sesión"},
                            {"pay.amount", "Monto del pago"},
                            {"pay.next", "Siguiente"},
                            {"pay.tooSmall", "El monto debe ser de al menos $5."},
                            {"pay.tooLarge", "El monto no puede ser mayor que $2500."},
                            {"said.point", "No se hizo: Monto del pago no admite \".\". Monto del pago conserva \"$182.45\"."},
                            {"said.minus", "No se hizo: Monto del pago no admite \"-\". Monto del pago conserva \"$182.45\"."},
                            {"said.letter", "No se hizo: Monto del pago no admite \"a\". Monto del pago conserva \"$182.45\"."},
                            {"said.decimals", "No se hizo: Monto del pago admite como mucho 2 dígitos después del punto. Monto del pago conserva \"$182.45\"."},
                            {"report.row", "Reportar un problema de red"},
                            {"report.map", "Elegir un lugar en el mapa"},
                            {"report.search", "Buscar Buscar una dirección"},
                            {"cancel", "Cancelar"},
                            {"pay.warning", "Aviso de pago"},
                            {"pay.review", "Revisa tu pago"},
                            {"pay.authorize", "Autorizar"},
                            {"pay.received", "Recibimos tu pago."},
                            {"tab.billing", "Factura"},
                            {"billing.thanks", "Gracias por tu pago de $5.00"},
                            {"shop.banner", "Días de cambio de primavera"},
                            {"chat.hide", "Ocultar el chat"},
                            {"chat.lastBill", "¿Se trata de tu última factura?"},
                            {"chat.fixed", "Gracias, tu factura ya está corregida."},
                            {"pay.processing", "Procesando\u2026"},
                            {"said.interruptRefused", "No se terminó: hay un pago en curso (\"Procesando\u2026\"); pulsa Ctrl-C de nuevo cuando termine."},
                            {"said.interrupted", "Terminado con Ctrl-C."},
                        }};

// A start without a display, its desktop in `language`.
std::map<std::string, std::optional<std::string>> speaking(std::map<std::string, std::optional<std::string>> env,
                                                            const Language& language) {
    env["LC_ALL"] = std::nullopt;
    env["LC_MESSAGES"] = std::nullopt;
    env["LANG"] = std::string(language.lang) + ".UTF-8";
    env["LANGUAGE"] = language.lang;
    return env;
}

// The roads whose words differ by language, walked with the desktop in each.
class TextModeRoad : public application_program::ApplicationProgram,
                     public ::testing::WithParamInterface<Language> {
protected:
    std::map<std::string, std::optional<std::string>> startIn(const std::string& home) {
        return speaking(environmentWithoutDisplay(home + "-" + GetParam().name), GetParam());
    }
    std::string word(const std::string& key) const { return GetParam()[key]; }
    // From the Dashboard to the payment form, followed by `then`: paying with
    // the account's stored methods takes a full sign-in first.
    std::vector<Typed> toTheBillsPayment(std::vector<Typed> then) const {
        const std::string user = "<" + word("login.user");
        std::vector<Typed> steps = {
            {word("tabs.dashboard"), {word("pay.open")}},
            {user + ": >", {user}, "owner1"},
            {user + ": owner1>", {"<" + word("login.password")}, "test-owner1-pass"},
            {"[" + word("login.signIn") + "]", {word("login.signIn")}},
        };
        steps.insert(steps.end(), then.begin(), then.end());
        return steps;
    }
};

// The roads the text mode walks the same in either language.
class TextModeRoadInEnglish : public application_program::ApplicationProgram {
protected:
    std::map<std::string, std::optional<std::string>> startIn(const std::string& home) {
        return speaking(environmentWithoutDisplay(home), kEnglish);
    }
    static std::string word(const std::string& key) { return kEnglish[key]; }
};

// The chat's name typed with a Tab, with Ctrl-A, in another encoding and far
// over its limit keeps the name it had, and each time the person reads which
// character or which limit refused it; the form that asks for the ZIP code
// numbers only its field and its buttons (the number on its title closed the
// form without a word, and the next number meant for the field ended the
// chat), and the chat's first message takes no number (it hid a keyboard the
// terminal does not have). The end of the input at the ZIP code's prompt says
// what the field kept.
TEST_P(TextModeRoad, ARefusedTextKeepsTheOldValueAndSaysWhyAndAFormsTitleTakesNoNumber) {
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {word("tab.support")}},
        {word("support.callNow"), {word("support.chat")}},
        {"<" + word("chat.name") + ": >", {"<" + word("chat.name")}, "Ann\tLee"},
        {word("said.tab"), {"<" + word("chat.name")}, "Ann Lee"},
        {"<" + word("chat.name") + ": Ann Lee>", {"<" + word("chat.name")}, "Bo\x01 Smith"},
        {word("said.ctrlA"), {"<" + word("chat.name")}, "Jos\xe9 Smith"},
        {word("said.encoding"), {"<" + word("chat.name")}, std::string(10000, 'x')},
        {word("said.limit"), {word("chat.bill")}},
        {word("chat.bill") + " \u2713", {word("chat.start")}},
        {"[" + word("chat.details") + "]", {word("chat.details")}},
        {"<" + word("chat.zip") + ": >", {"<" + word("chat.zip")}, "606571"},
        {word("said.zipLimit"), {"<" + word("chat.zip")}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("chat"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_NE(out.find(word("said.ended")), std::string::npos) << out;
    EXPECT_EQ(out.find("<" + word("chat.name") + ": Ann>"), std::string::npos) << "no half of a name\n" << out;
    EXPECT_EQ(out.find("<" + word("chat.name") + ": Bo>"), std::string::npos) << out;
    EXPECT_EQ(out.find("<" + word("chat.name") + ": Jos>"), std::string::npos) << out;
    // The form's title is a line without a number; the chat's messages too.
    EXPECT_NE(out.find("\n  " + word("chat.zipTitle") + "\n"), std::string::npos) << out;
    EXPECT_FALSE(std::regex_search(out, std::regex(R"(\d+\) )" + word("chat.zipTitle") + "\n"))) << out;
    EXPECT_FALSE(std::regex_search(out, std::regex(R"(\d+\) - )"))) << "a message is no click\n" << out;
    EXPECT_EQ(out.find(word("chat.ended")), std::string::npos) << "the chat goes on\n" << out;
}

// The amount typed with a point too many, a sign or letters keeps the amount
// it had and says which key the field refused (it kept "0.05" or nothing and
// turned Next off), and one with more decimals than money has says so (it
// named the point, or the "$" of "$5.555"); one under the smallest payment or over the largest says
// so under the field (Next went off without a word: the field's row, which
// shows its error, was gone).
TEST_P(TextModeRoad, AnAmountTheFieldRefusesKeepsTheAmountAndOneOutOfBoundsSaysWhyNextIsOff) {
    const std::string amount = "<" + word("pay.amount");
    const auto steps = toTheBillsPayment({
        {amount + ": $182.45>", {amount}, "12.345"},
        {word("said.decimals"), {amount}, "$5.555"},
        {word("said.decimals"), {amount}, "1.2.3"},
        {word("said.point"), {amount}, "-5"},
        {word("said.minus"), {amount}, "abc"},
        {word("said.letter"), {amount}, "0.01"},
        {word("pay.tooSmall"), {amount}, "99999"},
        {word("pay.tooLarge"), {}, std::nullopt, true},
    });
    const auto session = typeAtTheProgram(startIn("amount"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_EQ(out.find(amount + ": 0.05>"), std::string::npos) << out;
    EXPECT_EQ(out.find(amount + ": >"), std::string::npos) << out;
    // Each bound broken shows with Next off.
    for (const auto& bound : {word("pay.tooSmall"), word("pay.tooLarge")}) {
        const auto at = out.find(bound);
        ASSERT_NE(at, std::string::npos) << bound;
        EXPECT_NE(out.find("[" + word("pay.next") + "] (" + word("disabled") + ")", at), std::string::npos) << out;
    }
}

// An upgrade picked up in a store, ordered by numbers. The Shop's pictures
// take no number (they answered "it did not take that."), nor does a tab
// say it refused when it is the one shown; the addresses read without the
// space their first line ends in; the confirmation's "Get directions" hands
// the store's place to the desktop (the Sandbox found no place for the
// address as the confirmation writes it, and the link said nothing), says
// so when the map has no place for it, and "Add to calendar" says where the
// event went. The pickup panel offers its store alone: the locator's own
// favourite (whose refresh listed every store, stock or none), directions and
// call are not on it.
TEST_P(TextModeRoad, AStorePickupOrderOpensTheStoresDirectionsAndSaysWhereTheEventWent) {
    sandbox_.setConfigValue("quorvel_live", "false");
    const std::string cvv = "<" + word("up.cvv");
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {word("tab.shop")}},
        {"(" + word("shop.promo") + ")", {"*" + word("tab.shop") + "*"}},
        {word("said.tabShown"), {word("tab.dashboard")}},
        {word("tabs.dashboard"), {word("up.new")}},
        {"== " + word("up.wall") + " ==", {"Testphone 12"}},
        {"== " + word("up.details") + " ==", {word("up.addToCart")}},
        {"== " + word("up.options") + " ==", {word("goOn")}},
        {"== " + word("up.protection") + " ==", {word("up.select")}},
        {"== " + word("up.current") + " ==", {word("up.turnIn")}},
        {word("chosen") + " " + word("up.turnIn"), {word("goOn")}},
        {word("up.review"), {word("up.checkout")}},
        {"== " + word("up.financing") + " ==", {word("goOn")}},
        {"== " + word("up.personal") + " ==", {word("goOn")}},
        {word("chosen") + " " + word("up.standard") + "\n", {word("up.pickup")}},
        // No store within reach of Alex's Springfield address has the phone:
        // Lakeview is found by its ZIP code.
        {word("up.findStore"), {word("up.findStore")}},
        {"<" + word("up.search"), {"<" + word("up.search")}, "60613"},
        {"Veltro Lakeview", {"Veltro Lakeview"}},
        {word("up.chooseStore"), {word("up.chooseStore")}},
        {word("up.day"), {"@" + word("up.day")}},
        {word("up.time"), {"@" + word("up.time")}},
        {word("up.time"), {word("goOn")}},
        {cvv + ": >", {cvv}, "123"},
        {cvv + ": \u2022\u2022\u2022>", {word("up.place")}},
        {"[" + word("up.directions") + "]", {word("up.directions")}},
        {word("said.link") + "https://www.openstreetmap.org/?mlat=41.940000&mlon=-87.654000", {word("up.calendar")}},
        {"[" + word("save") + "]", {word("save")}},
        {word("said.calendar"), {word("up.directions")}, std::nullopt, false,
         [this] { sandbox_.addFault({"GET", "/geocoding/v1/places", 200, R"({"places": []})"}); }},
        {word("dir.notFound"), {word("ok")}},
        {"[" + word("up.directions") + "]", {}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("pickup"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_EQ(out.find(word("notDone")), std::string::npos) << out;
    EXPECT_FALSE(std::regex_search(out, std::regex(R"(\d+\) \()" + word("shop.promo") + R"(\))"))) << out;
    EXPECT_NE(out.find("3100 N Clark St\n"), std::string::npos) << out;
    for (const char* locators : {"up.favorite", "up.call"}) {
        EXPECT_FALSE(std::regex_search(out, std::regex(R"(\d+\) \[)" + word(locators) + R"(\])")))
            << "the pickup panel offers the locator's " << word(locators) << "\n" << out;
    }
    EXPECT_FALSE(std::regex_search(out, std::regex("[^>:] \n"))) << "no line but a prompt ends in a space\n" << out;
    // The event went where the text mode said.
    const std::regex saved("(/[^ ]+\\.ics)");
    std::smatch file;
    ASSERT_TRUE(std::regex_search(out, file, saved)) << out;
    EXPECT_TRUE(std::filesystem::exists(file[1].str())) << file[1];
}

// At a terminal: Support reads no empty heading; a search of 10,000
// characters, of which a terminal passes on 4,095, is not searched for
// (a part of it was, without a word); the Environment page's Back goes back
// to Settings (it closed Settings as a whole).
TEST_P(TextModeRoad, AtATerminalACutLineIsNotTakenAndTheEnvironmentsBackGoesBackToSettings) {
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {word("tab.support")}},
        {"<" + word("support.search") + ": >", {"<" + word("support.search")}, std::string(10000, 's')},
        {word("said.lineCut"), {word("profile")}},
        {word("settings"), {word("settings")}},
        {word("settings.environment") + " >", {word("settings.environment")}},
        {"== " + word("settings.environment") + " ==", {word("back")}},
        {"== " + word("settings") + " ==", {}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("terminal"), steps, word("goOn"), qttest::Streams::terminal);
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out;
    EXPECT_FALSE(std::regex_search(out, std::regex("\n# *\r?\n"))) << "a heading without words\n" << out;
    EXPECT_EQ(out.find("<" + word("support.search") + ": sss"), std::string::npos) << "nothing was searched for\n" << out;
    // Back from the Environment page shows Settings, and the screen after it is none other.
    const auto back = out.rfind("screen: EnvironmentSelectorViewController");
    ASSERT_NE(back, std::string::npos) << out;
    EXPECT_NE(out.find("screen: SettingsViewController", back), std::string::npos) << out.substr(back);
    EXPECT_EQ(out.find("screen: DashboardViewController", back), std::string::npos) << out.substr(back);
}

// A place searched for on the report's map that is nowhere: the search ends
// by its Cancel and the map by its Back (the search was shown with the bar
// hidden and nothing else numbered: the field alone, and Ctrl-D the one way
// out, which ends the program).
TEST_P(TextModeRoad, ASearchThatFindsNothingEndsByItsCancelAndTheMapGoesBack) {
    const std::string search = "<" + word("report.search");
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {word("tab.support")}},
        {word("support.callNow"), {word("report.row")}},
        {word("report.map"), {word("report.map")}},
        {search + ": >", {search}, "zzqqxx nowhere"},
        {search + ": zzqqxx nowhere>", {"[" + word("cancel") + "]"}},
        {"screen: ZidizadeAddressViewController", {"< " + word("back")}},
        {"screen: ZidizadeExperienceViewController", {}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("nowhere"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
}

// After a payment the Billing tab's thanks opens the payment activity it
// thanks for (its link was one the application does not know: the number
// did nothing and said nothing), the review's card is read and takes no
// number (it did nothing), and the Shop's banner opens its offer's page (it
// opened the Shop, the tab shown).
TEST_P(TextModeRoad, APaymentsThanksOpensThePaymentActivityAndTheShopsBannerItsOffer) {
    sandbox_.setConfigValue("quorvel_live", "false");
    const std::string amount = "<" + word("pay.amount");
    const auto steps = toTheBillsPayment({
        {amount + ": $182.45>", {amount}, "5"},
        {amount + ": $5.00>", {word("pay.next")}},
        {word("pay.warning"), {"[" + word("goOn") + "]"}},
        {word("pay.review"), {word("pay.authorize")}},
        {word("pay.received"), {"[" + word("ok") + "]"}},
        {"screen: DashboardViewController", {word("tab.billing")}},
        {word("billing.thanks"), {word("billing.thanks")}},
        {"screen: PaymentActivityViewController", {"< " + word("back")}},
        {"screen: BillingLandingViewController", {word("tab.shop")}},
        {"(" + word("shop.promo") + ")", {word("shop.banner")}},
        {"screen: WebViewController", {}, std::nullopt, true},
    });
    const auto session = typeAtTheProgram(startIn("thanks"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_NE(out.find("- " + word("pay.review") + " | "), std::string::npos) << out;
    EXPECT_FALSE(std::regex_search(out, std::regex(R"(\d+\) )" + word("pay.review")))) << "the card is read\n" << out;
    EXPECT_EQ(out.find(word("notDone")), std::string::npos) << out;
}

// Hiding the chat and opening it again leaves the agent's question open: the
// ZIP code typed then answers it and the agent goes on to the last bill (the
// window's news that the chat was hidden and shown again answered the form,
// and the conversation skipped to "your bill is fixed").
TEST_P(TextModeRoad, HidingTheChatLeavesTheAgentsQuestionForThePersonsAnswer) {
    const std::string details = "[" + word("chat.details") + "]";
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {word("tab.support")}},
        {word("support.callNow"), {word("support.chat")}},
        {"<" + word("chat.name") + ": >", {"<" + word("chat.name")}, "Ann Lee"},
        {"<" + word("chat.name") + ": Ann Lee>", {word("chat.bill")}},
        {word("chat.bill") + " \u2713", {word("chat.start")}},
        {details, {"[" + word("chat.hide") + "]"}},
        {"screen: SupportLandingViewController", {"[Chat]"}},
        {details, {word("chat.details")}},
        {"<" + word("chat.zip") + ": >", {"<" + word("chat.zip")}, "60601"},
        {"<" + word("chat.zip") + ": 60601>", {"[" + word("goOn") + "]"}},
        {word("chat.lastBill"), {}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("hidden"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_EQ(out.find(word("chat.fixed")), std::string::npos) << "the bill was not fixed yet\n" << out;
}

// Ctrl-C while a payment is under way (the Sandbox holds its answer) says so
// and the program goes on, as the window refuses to close then; once the
// payment is through Ctrl-C ends the program with a word and the status a
// shell gives an interrupted program (it ended at once, silently, with 2).
TEST_P(TextModeRoad, CtrlCWaitsForAPaymentUnderWayAndOtherwiseEndsTheProgramWithAWord) {
    const std::string pay = "/api/digital/pay/accounts/100000001/payment";
    sandbox_.addFault(application_program::heldOnce("POST", pay, 5));
    const std::string amount = "<" + word("pay.amount");
    const auto steps = toTheBillsPayment({
        {amount + ": $182.45>", {word("pay.next")}},
        {word("pay.review"), {word("pay.authorize")}},
        {word("pay.processing"), {}, std::nullopt, false, nullptr, SIGINT},
        {word("pay.received"), {}, std::nullopt, false, nullptr, SIGINT},
    });
    const auto session = typeAtTheProgram(startIn("interrupted"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_FALSE(session.run.signalled) << out;
    EXPECT_EQ(session.run.status, 130) << out;
    const auto refused = out.find(word("said.interruptRefused"));
    ASSERT_NE(refused, std::string::npos) << out;
    EXPECT_LT(refused, out.find(word("pay.received"))) << out;
    EXPECT_EQ(application_program::count(out, word("said.interrupted")), 1) << out;
    EXPECT_EQ(sandbox_.requestCount("POST", pay), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktop, TextModeRoad, ::testing::Values(kEnglish, kSpanish),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace text_mode_roads_tests

namespace text_mode_roads_tests {

// A report's note typed twice is the second text alone (the first one stayed
// and the second was added to it: "No bars near the lakeCalls drop by the lake").
TEST_F(TextModeRoadInEnglish, AReportsNoteTypedAgainTakesThePlaceOfTheFirst) {
    const std::string note = "<Tell us more (optional, up to 200 characters)";
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {word("tab.support")}},
        {word("support.callNow"), {"Report a network issue"}},
        {"Choose a place on the map", {"Choose a place on the map"}},
        {"<Search Search for an address: >", {"<Search Search for an address"}, "60657"},
        {"Chicago, IL, 60657", {"60657"}},
        {"[Select]", {"Select"}},
        {"Poor", {"Poor"}},
        {"Dropped calls", {"Dropped calls"}},
        {"Dropped calls \u2713", {note}, "No bars near the lake"},
        {note + ": No bars near the lake>", {note}, "Calls drop by the lake"},
        {note + ": Calls drop by the lake>", {"Continue"}},
        {"== Thank you ==", {}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("note"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    const auto reports = sandbox::issueReportsReceived(sandbox_, "100000001");
    ASSERT_EQ(reports.size(), 1u) << out;
    const auto sent = reports.front().dump();
    EXPECT_NE(sent.find("\"Calls drop by the lake\""), std::string::npos) << sent;
    EXPECT_EQ(sent.find("No bars"), std::string::npos) << sent;
}

// The expiry typed as the field shows it picks the month and the year on the
// chooser it opens (it answered "there is no such choice here."), and the
// chooser offers its Cancel once (its shade was a second "[Cancel]").
TEST_F(TextModeRoadInEnglish, AnExpiryTypedAsItShowsPicksItsMonthAndYearOnAChooserWithOneCancel) {
    const std::vector<Typed> steps = {
        {word("tabs.dashboard"), {"Billing"}},
        {"*Billing*", {"Payment methods"}},
        {"<User name: >", {"<User name"}, "owner1"},
        {"<User name: owner1>", {"<Password"}, "test-owner1-pass"},
        {"[Sign in]", {"Sign in"}},
        {"== Payment methods ==", {"(collapsed) Everyday card"}},
        {"<Expiration date: 08/29>", {"<Expiration date"}, "12/30"},
        {"2030}", {"Done"}},
        {"<Expiration date: 12/30>", {}, std::nullopt, true},
    };
    const auto session = typeAtTheProgram(startIn("expiry"), steps, word("goOn"));
    const auto& out = session.run.out;
    EXPECT_EQ(session.reached, steps.size()) << "reached:\n" << session.seen << "\n" << out;
    ASSERT_TRUE(session.run.ended) << out << session.run.err;
    EXPECT_EQ(out.find("Not done"), std::string::npos) << out;
    const auto chooser = out.find("screen: PickerController");
    ASSERT_NE(chooser, std::string::npos) << out;
    const auto shown = out.substr(chooser, out.find("> ", chooser) - chooser);
    EXPECT_NE(shown.find("December / "), std::string::npos) << shown;
    EXPECT_EQ(application_program::count(shown, "[Cancel]"), 1) << shown;
}

} // namespace text_mode_roads_tests
