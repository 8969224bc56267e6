#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The settings table: each section is headed by its name; each settings row
// shows in the page's own cell for its kind (switch, link, note), spacers and
// dividers in the kit's. Information rows take no taps, but for the about
// row, which counts taps without a highlight.
class SettingsTableViewManager : public ListRowTableViewManager {
public:
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The section's name in capitals over its rows; none for an unnamed section.
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& table, int section) override;

    static constexpr double kHeadingHeight = 48.0;

private:
    // The shown section's name; "" for none.
    std::string sectionName(int section) const;
    // Information rows take no taps and show no highlight; the about row takes taps.
    static void adjustCell(platform::TableViewCell& cell, const veltroui::ListRowItem& item);
};

} // namespace veltro
