#pragma once

#include <memory>
#include <string>

namespace veltro {

class SizeChooser;

// Told when the user picks a storage size; the default ignores it. The
// report is optional for a delegate: a default that does nothing stands in for
// asking the delegate at run time whether it answers the message
// ("sizeChooserWithCurrentSizeChooser:id:size:"), with the same outcome (a
// delegate that does not override it is told nothing).
class SizeChooserDelegate {
public:
    virtual ~SizeChooserDelegate() = default;

    // `id` is the variant's product id, `size` the text its button shows ("128 GB").
    virtual void sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser, const std::string& id,
                             const std::string& size) {
        (void)currentSizeChooser;
        (void)id;
        (void)size;
    }
};

} // namespace veltro
