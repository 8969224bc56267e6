#pragma once

namespace platform {

class QtViewAdapter;
class View;

// The one table of view kinds and the adapters that show them in Qt. Adding a
// kind is an adapter of its own beside the others and one line in the table.
class QtViewAdapters {
public:
    // The adapter of the most specific kind the view is; a plain container when none fits.
    static const QtViewAdapter& forView(const View& view);
    // A small number that tells the adapters apart (for comparing the shapes of view trees).
    static int indexOf(const QtViewAdapter& adapter);
};

} // namespace platform
