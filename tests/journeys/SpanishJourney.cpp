#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace spanish_journey {

using journeys::Journey;

// Alex's desktop speaks Spanish: from the first run through the Dashboard,
// Billing, Usage and Support, what the window says comes in Spanish, the
// carrier's own texts (the tabs' banners, the usage items' names, the help
// headings) included; every screen passes the screen reader's sweep.
TEST(SpanishJourney, AlexReadsTheTabsInSpanish) {
    setenv("LANG", "es_US.UTF-8", 1);
    setenv("LC_ALL", "es_US.UTF-8", 1);
    // The first run meets the campaign's page.
    Journey::meetTheCampaign(journeys::Campaign::running);
    Journey j;
    j.launch();
    // The first run's pages, each answered with its "Continuar", up to the tab bar.
    j.answerTheFirstRun();
    j.waitFor("Tus dispositivos").waitFor("Llegó el día de cambiar de equipo");
    EXPECT_FALSE(j.shows("Upgrade day is here"));

    j.click("Factura").waitFor("Tu factura está lista").waitForContaining(" vence el ");
    EXPECT_FALSE(j.shows("Your bill is ready"));

    j.click("Uso").waitGone("Procesando…").waitFor("Datos compartidos");
    j.click("Datos").waitFor("Datos de alta velocidad").waitFor("Tu otro uso");
    EXPECT_FALSE(j.shows("Shared data"));
    EXPECT_FALSE(j.shows("High-speed data"));
    j.shot("usage");

    j.click("Ayuda").waitFor("OBTENER AYUDA");
    j.scrollToEnd().waitFor("SOPORTE TÉCNICO");
    j.shot("support");
}

} // namespace spanish_journey
