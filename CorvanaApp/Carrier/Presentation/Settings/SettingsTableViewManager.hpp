#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace veltro {

// The settings table: information rows take no taps, but for the about row,
// which counts taps without a highlight.
class SettingsTableViewManager : public ListRowTableViewManager {
public:
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>& item) override;
};

} // namespace veltro
