// The application's string tables, read once in the runner before it forks:
// each test that copies them beside its own resources finds their texts
// already parsed in the process it inherits.
#include "tests/support/BundledStringTables.hpp"
#include "tests/support/TestRunner.hpp"

namespace prepared_string_tables {

const bool prepared = testsupport::TestRunner::prepareBeforeForking([] { testsupport::readBundledStringTables(); });

} // namespace prepared_string_tables
