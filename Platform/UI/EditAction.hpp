#pragma once

namespace platform {

// The commands of a text field's edit menu (and their keyboard shortcuts).
enum class EditAction { cut, copy, paste, selectAll };

} // namespace platform
