#pragma once

namespace testsupport {

// Reads the application's own string tables, English and Spanish, as the
// application reads them, and leaves the device as it was. Done in the runner
// before it forks (TestRunner::prepareBeforeForking), every test's process
// inherits their parsed texts: a test that copies a table beside its own
// resources reads the copy's text and shares that parse instead of parsing
// the table again.
void readBundledStringTables();

} // namespace testsupport
