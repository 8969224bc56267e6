#pragma once

#include "Platform/UI/PickerView.hpp"

#include <string>
#include <vector>

namespace testsupport {

// A one-wheel picker's rows (January to March); records each row a person picks.
class MonthPicker : public platform::PickerViewDataSource, public platform::PickerViewDelegate {
public:
    int numberOfComponents(platform::PickerView&) override { return 1; }
    int numberOfRowsInComponent(platform::PickerView&, int) override { return 3; }
    std::string titleForRow(platform::PickerView&, int row, int) override { return names[row]; }
    void didSelectRow(platform::PickerView&, int row, int) override { picked.push_back(names[row]); }
    std::vector<std::string> names{"January", "February", "March"};
    std::vector<std::string> picked;
};

} // namespace testsupport
