/*
 * Builds linked places in constant time and walks the links back to the top when a path is wanted.
 */
#include "VeltroCommon/Domain/Entities/CodingPlace.hpp"

#include <string>

namespace veltro {

CodingPlace CodingPlace::member(const CodingPlace& parent, std::string_view key) {
    CodingPlace place;
    // Stores an address, so the parent must stay alive and unmoved.
    place.parent_ = &parent;
    place.key_ = key;
    return place;
}

CodingPlace CodingPlace::element(const CodingPlace& parent, int index) {
    CodingPlace place;
    place.parent_ = &parent;
    place.index_ = index;
    return place;
}

CodingPath CodingPlace::path() const {
    CodingPath path;
    appendTo(path);
    return path;
}

// Does not check that the key exists, so it can name a missing member.
CodingPath CodingPlace::pathTo(std::string_view key) const {
    CodingPath path = this->path();
    path.push_back(CodingKey::key(std::string(key)));
    return path;
}

void CodingPlace::appendTo(CodingPath& path) const {
    if (parent_ == nullptr) {
        path.insert(path.end(), ownPath_.begin(), ownPath_.end());
        return;
    }
    // The parent appends first, giving top-down order: member "plans", element 0, member "id"
    // yields plans, Index 0, id.
    parent_->appendTo(path);
    path.push_back(index_ >= 0 ? CodingKey::index(index_) : CodingKey::key(std::string(key_)));
}

} // namespace veltro
