#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class TextView;
}

namespace veltro {

// A row around a multi-line text view; pages fill and style `localTextView`
// themselves. Interface file "TextViewCell" (registered by registerNib()).
class TextViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "TextViewCell";

    TextViewCell();
    // Registers the interface file unless it is registered already.
    static void registerNib();

    std::shared_ptr<platform::TextView> localTextView() const { return localTextView_; }

private:
    std::shared_ptr<platform::TextView> localTextView_;
};

} // namespace veltro
