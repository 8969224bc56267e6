/*
 * Holds a collection view item's reuse identifier, selected flag and content view, which is built
 * when first asked for.
 */
#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <string>

namespace platform {

// An item of a collection view; reused like table cells.
class CollectionViewCell : public View {
public:
    explicit CollectionViewCell(std::string reuseIdentifier = {}) : reuseIdentifier_(std::move(reuseIdentifier)) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
    std::shared_ptr<View> contentView();
    bool isCellSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    // Clears the selection through the virtual setSelected, so a subclass that overrides
    // setSelected sees the reset too.
    virtual void prepareForReuse() { setSelected(false); }

private:
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    bool selected_ = false;
};

} // namespace platform
