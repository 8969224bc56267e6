#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView& picker) = 0;
    virtual int numberOfRowsInComponent(PickerView& picker, int component) = 0;
};

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual std::string titleForRow(PickerView& picker, int row, int component) { return {}; }
    // What a screen reader calls a wheel ("Month", "Year"); none by default.
    virtual std::string accessibilityLabelForComponent(PickerView& picker, int component) { return {}; }
    virtual void didSelectRow(PickerView& picker, int row, int component) {}
    // The person takes the pick as it stands (Return on a wheel): a picker
    // with a Done of its own closes as Done does. True when that was done;
    // by default nothing is, and the key goes on to what holds the picker.
    virtual bool confirmPick(PickerView& picker) { return false; }
};

// Wheels of rows. Data source and delegate are held weakly.
class PickerView : public View {
public:
    explicit PickerView(Rect frame = {}) : View(frame) {}

    void setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource);
    void setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate);
    std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }

    int numberOfComponents() const { return static_cast<int>(selected_.size()); }
    int numberOfRows(int component) const;
    std::string title(int row, int component) const;
    // The delegate's name for a wheel; empty without one or out of range.
    std::string componentLabel(int component) const;
    // -1 when the component has no rows.
    int selectedRow(int component) const;
    // Selects without telling the delegate; an out-of-range row is ignored.
    void selectRow(int row, int component, bool animated = false);
    // Asks the data source again; selections are kept where they still fit.
    void reloadAllComponents();

protected:
    double contentHeight(double) const override { return 216.0; }

private:
    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    std::vector<int> rows_;
    std::vector<int> selected_;
};

} // namespace platform
