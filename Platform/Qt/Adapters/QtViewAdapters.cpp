/*
 * Chooses the adapter for a view by testing it against an ordered table and taking the first kind
 * that matches. The table is built on first use, holds one adapter per kind and ends with a
 * container entry that accepts any view. The answer is remembered by the view's exact class, so
 * later views of that class skip the tests. An adapter's position in the same table doubles as its
 * number, so reordering the rows changes both the matching and the numbers.
 */
#include "Platform/Qt/Adapters/QtViewAdapters.hpp"

#include "Platform/Qt/Adapters/QtActivityIndicatorAdapter.hpp"
#include "Platform/Qt/Adapters/QtButtonAdapter.hpp"
#include "Platform/Qt/Adapters/QtCheckBoxAdapter.hpp"
#include "Platform/Qt/Adapters/QtCollectionViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtContainerAdapter.hpp"
#include "Platform/Qt/Adapters/QtDatePickerAdapter.hpp"
#include "Platform/Qt/Adapters/QtImageViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtLabelAdapter.hpp"
#include "Platform/Qt/Adapters/QtMapViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtPageControlAdapter.hpp"
#include "Platform/Qt/Adapters/QtPickerViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtProgressViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtRatingAdapter.hpp"
#include "Platform/Qt/Adapters/QtRefreshControlAdapter.hpp"
#include "Platform/Qt/Adapters/QtScrollViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtSearchBarAdapter.hpp"
#include "Platform/Qt/Adapters/QtSegmentedControlAdapter.hpp"
#include "Platform/Qt/Adapters/QtSwitchAdapter.hpp"
#include "Platform/Qt/Adapters/QtTableCellAdapter.hpp"
#include "Platform/Qt/Adapters/QtTableViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtTextFieldAdapter.hpp"
#include "Platform/Qt/Adapters/QtTextViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtToolbarAdapter.hpp"
#include "Platform/Qt/Adapters/QtWebViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtDocumentPreviewAdapter.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// One row of the table: a test for the kind and the single adapter shared by the views that pass
// it. The adapter is owned here, so references handed out stay good as long as the table does.
struct Kind {
    bool (*matches)(const View&);
    std::unique_ptr<QtViewAdapter> adapter;
};

template <typename T>
bool is(const View& view) {
    // True for T and for classes derived from it, which is why the order of the rows matters: a
    // base listed first would also take its derived kinds.
    return dynamic_cast<const T*>(&view) != nullptr;
}

template <typename T, typename Adapter>
Kind kind() {
    return Kind{&is<T>, std::make_unique<Adapter>()};
}

// A kind derived from another comes before it.
const std::vector<Kind>& kinds() {
    // Allocated once and never deleted, so adapters remain usable while other static objects are
    // destroyed at exit.
    static const auto* table = [] {
        auto* k = new std::vector<Kind>;
        k->push_back(kind<Label, QtLabelAdapter>());
        k->push_back(kind<Switch, QtSwitchAdapter>());
        k->push_back(kind<RefreshControl, QtRefreshControlAdapter>());
        k->push_back(kind<Button, QtButtonAdapter>());
        k->push_back(kind<TextField, QtTextFieldAdapter>());
        k->push_back(kind<TextView, QtTextViewAdapter>());
        k->push_back(kind<ImageView, QtImageViewAdapter>());
        k->push_back(kind<SegmentedControl, QtSegmentedControlAdapter>());
        k->push_back(kind<ProgressView, QtProgressViewAdapter>());
        k->push_back(kind<ActivityIndicatorView, QtActivityIndicatorAdapter>());
        k->push_back(kind<PageControl, QtPageControlAdapter>());
        k->push_back(kind<PickerView, QtPickerViewAdapter>());
        k->push_back(kind<DatePicker, QtDatePickerAdapter>());
        k->push_back(kind<Toolbar, QtToolbarAdapter>());
        k->push_back(kind<RatingControl, QtRatingAdapter>());
        k->push_back(kind<CheckBox, QtCheckBoxAdapter>());
        k->push_back(kind<WebView, QtWebViewAdapter>());
        k->push_back(kind<DocumentPreviewView, QtDocumentPreviewAdapter>());
        k->push_back(kind<MapView, QtMapViewAdapter>());
        k->push_back(kind<SearchBar, QtSearchBarAdapter>());
        k->push_back(kind<TableView, QtTableViewAdapter>());
        k->push_back(kind<CollectionView, QtCollectionViewAdapter>());
        k->push_back(kind<ScrollView, QtScrollViewAdapter>());
        k->push_back(kind<TableViewCell, QtTableCellAdapter>());
        // Plain views, stacks and whatever has no kind of its own.
        k->push_back(Kind{[](const View&) { return true; }, std::make_unique<QtContainerAdapter>()});
        // From here on the table is only read; growing it later would move the rows and invalidate
        // references to them, though not the adapters they own.
        return k;
    }();
    return *table;
}

} // namespace

// Finds the adapter in two steps: the cache by exact class, then the table by kind. A class
// derived from Label with no row of its own passes the first row's test, gets the label adapter
// and is cached under its own type, not under Label.
const QtViewAdapter& QtViewAdapters::forView(const View& view) {
    // Each class is looked up once (main thread only, as the views are).
    static auto* resolved = new std::unordered_map<std::type_index, const QtViewAdapter*>;
    // View is polymorphic, so typeid on the reference gives the object's real class rather than
    // View.
    const std::type_index type(typeid(view));
    if (auto it = resolved->find(type); it != resolved->end()) return *it->second;
    for (const auto& k : kinds()) {
        if (k.matches(view)) {
            // The cache borrows the pointer; it stays valid because the table keeps its adapters
            // for the whole run.
            resolved->emplace(type, k.adapter.get());
            return *k.adapter;
        }
    }
    return *kinds().back().adapter;
}

// Gives the adapter's row, counted from 0: the label adapter is 0, the switch adapter 1 and the
// container, after 24 other rows, 24. The number holds for this build's table order only.
int QtViewAdapters::indexOf(const QtViewAdapter& adapter) {
    const auto& k = kinds();
    for (std::size_t i = 0; i < k.size(); ++i) {
        // Compared by address, so only the instances that forView returns are found; another
        // object of the same adapter class gives -1.
        if (k[i].adapter.get() == &adapter) return static_cast<int>(i);
    }
    return -1;
}

} // namespace platform
