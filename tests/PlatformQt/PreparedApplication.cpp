// The offscreen application and the system's fonts, made once in the runner
// before it forks: each test's process inherits them instead of loading Qt's
// platform plugin and reading fontconfig's configuration and the font list
// again (a few hundredths of a second in each of this program's tests that
// draws). The application's string tables are read there too: a test that
// copies them beside its own resources finds their texts already parsed.
#include "QtTestApplication.hpp"
#include "tests/support/BundledStringTables.hpp"
#include "tests/support/TestRunner.hpp"

#include <QFontDatabase>
#include <QFontMetrics>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace prepared_application {

const bool prepared = testsupport::TestRunner::prepareBeforeForking([] {
#if defined(__SANITIZE_ADDRESS__)
    // What the font configuration library keeps of its start for good is no
    // test's leak. Matched against the program's suppression instead, it had
    // every test's process start a symbolizer of its own at its leak check,
    // which read the program's line tables anew: about a tenth of the
    // program's processor time.
    __lsan_disable();
#endif
    qtTestApplication();
    QFontDatabase::families();
    QFontMetrics(QApplication::font()).height();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    testsupport::readBundledStringTables();
});

} // namespace prepared_application
