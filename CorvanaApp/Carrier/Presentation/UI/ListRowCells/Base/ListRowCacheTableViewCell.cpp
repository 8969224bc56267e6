/*
 * Gives input rows do-nothing defaults: a row that overrides none reports no change and ignores
 * values and marks.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowCacheTableViewCell.hpp"

namespace veltro {

bool ListRowCacheTableViewCell::hasValueChanged() const { return false; }
void ListRowCacheTableViewCell::updateCache(const std::any&) {}
void ListRowCacheTableViewCell::setCellValidity(bool) {}
void ListRowCacheTableViewCell::clearCellValidity() {}

} // namespace veltro
