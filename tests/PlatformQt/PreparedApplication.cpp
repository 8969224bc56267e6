// The offscreen application and the system's fonts, made once in the runner
// before it forks: each test's process inherits them instead of loading Qt's
// platform plugin and reading fontconfig's configuration and the font list
// again (a few hundredths of a second in each of this program's tests that
// draws).
#include "QtTestApplication.hpp"
#include "tests/support/TestRunner.hpp"

#include <QFontDatabase>
#include <QFontMetrics>

namespace prepared_application {

const bool prepared = testsupport::TestRunner::prepareBeforeForking([] {
    qtTestApplication();
    QFontDatabase::families();
    QFontMetrics(QApplication::font()).height();
});

} // namespace prepared_application
