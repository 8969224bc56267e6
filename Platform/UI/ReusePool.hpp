#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Cells by reuse identifier: registered factories and the cells waiting to be
// handed out again. `Cell` has reuseIdentifier(), setReuseIdentifier() and prepareForReuse().
template <typename Cell>
class ReusePool {
public:
    using Factory = std::function<std::shared_ptr<Cell>()>;

    void registerFactory(const std::string& identifier, Factory factory) { factories_[identifier] = std::move(factory); }
    bool isRegistered(const std::string& identifier) const { return factories_.contains(identifier); }

    // A waiting cell, prepared for reuse, or a new one; nullptr when nothing is registered.
    std::shared_ptr<Cell> dequeue(const std::string& identifier) {
        auto& waiting = waiting_[identifier];
        if (!waiting.empty()) {
            auto cell = std::move(waiting.back());
            waiting.pop_back();
            cell->prepareForReuse();
            return cell;
        }
        auto it = factories_.find(identifier);
        if (it == factories_.end() || !it->second) return nullptr;
        auto cell = it->second();
        if (cell && cell->reuseIdentifier().empty()) cell->setReuseIdentifier(identifier);
        return cell;
    }

    // Keeps the cell for later; cells without an identifier are let go.
    void recycle(const std::shared_ptr<Cell>& cell) {
        if (cell && !cell->reuseIdentifier().empty()) waiting_[cell->reuseIdentifier()].push_back(cell);
    }

    std::size_t waiting(const std::string& identifier) const {
        auto it = waiting_.find(identifier);
        return it == waiting_.end() ? 0 : it->second.size();
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<Cell>>> waiting_;
};

} // namespace platform
