#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <string>

namespace platform {

class ImageView;
class Label;

// A row of a table. Cells are reused: prepareForReuse() runs before a cell is
// handed out again.
class TableViewCell : public View {
public:
    enum class CellStyle { standard, value1, value2, subtitle };
    enum class AccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };
    enum class SelectionStyle { none, blue, gray, standard };

    explicit TableViewCell(CellStyle style = CellStyle::standard, std::string reuseIdentifier = {});

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
    CellStyle cellStyle() const { return cellStyle_; }

    // The view cells add their content to.
    std::shared_ptr<View> contentView();
    // Whether `view` is a cell's content view: the row a cell shows, also
    // where a screen places it on a card or a stack of its own.
    static bool isContentView(const View& view);
    // The standard labels and image, made on first use.
    std::shared_ptr<Label> textLabel();
    std::shared_ptr<Label> detailTextLabel();
    std::shared_ptr<ImageView> imageView();

    AccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(AccessoryType type);
    std::shared_ptr<View> accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    bool isCellSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(EdgeInsets insets);

    virtual void prepareForReuse();
    // How often the cell was handed out again.
    int reuseCount() const { return reuseCount_; }

protected:
    double contentHeight(double width) const override;

private:
    friend class TableView;
    std::string reuseIdentifier_;
    CellStyle cellStyle_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    AccessoryType accessoryType_ = AccessoryType::none;
    std::shared_ptr<View> accessoryView_;
    SelectionStyle selectionStyle_ = SelectionStyle::standard;
    bool selected_ = false;
    EdgeInsets separatorInset_;
    int reuseCount_ = 0;
};

} // namespace platform
