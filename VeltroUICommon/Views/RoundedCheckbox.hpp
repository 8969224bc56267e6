#pragma once

#include "Platform/UI/CheckBox.hpp"

namespace veltroui {

// A round check box; a tap flips it and sends valueChanged.
class RoundedCheckbox : public platform::CheckBox {
public:
    RoundedCheckbox();

    bool isChecked() const { return isSelected(); }
    void setChecked(bool checked) { setSelected(checked); }
    std::string spokenText() const override;

protected:
    double contentHeight(double) const override { return 24.0; }
};

} // namespace veltroui
