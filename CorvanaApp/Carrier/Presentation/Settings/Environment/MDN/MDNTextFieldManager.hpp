#pragma once

#include "Platform/UI/TextFieldDelegate.hpp"

#include <memory>

namespace veltro {

class MDNSetViewController;

// The MDN field's delegate: Save is on once an edit brings the field to ten
// characters; a further keystroke on a full field is refused.
class MDNTextFieldManager : public platform::TextFieldDelegate {
public:
    static constexpr std::size_t kMaxMDN = 10;

    std::shared_ptr<MDNSetViewController> setViewController() const { return page_.lock(); }
    void setSetViewController(const std::shared_ptr<MDNSetViewController>& page) { page_ = page; }

    bool textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                         const std::string& replacement) override;

private:
    std::weak_ptr<MDNSetViewController> page_;
};

} // namespace veltro
