#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// One-line text fields: every keystroke is an edit the field (and its delegate)
// may refuse; focus starts editing, Return goes to the field, and the keyboard
// goes on with the editing to the field its form goes on to. A field whose
// input is a picker takes no typing: it shows a drop-down mark, and while it
// is edited its picker (and the bar above it, else a Done button) opens in a
// panel anchored below the field (above it when there is no room below);
// Escape, Return or Done ends the editing and closes the panel.
class QtTextFieldAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    // The panel a picker field shows while edited (nullptr: none, or another widget).
    static QWidget* pickerPanel(const QWidget* fieldWidget);
};

} // namespace platform
