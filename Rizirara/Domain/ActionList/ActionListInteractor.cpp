/*
 * Fetches the action-list document through the repository and hands the caller either the whole
 * document or a part of one tab. Both tab queries pass through withTab, which itself calls
 * getAllActionList, so one fetch path serves them all. Nothing is cached here: every query asks
 * the repository again.
 */
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"

#include <utility>

#include "Rizirara/Data/ActionList/ActionListRepositoryImpl.hpp"

namespace rizirara {

ActionListInteractor::ActionListInteractor() : ActionListInteractor(std::make_shared<ActionListRepositoryImpl>()) {}

// The repository must not be null, because getAllActionList calls through it unchecked.
ActionListInteractor::ActionListInteractor(std::shared_ptr<ActionListRepository> repository)
    : repository_(std::move(repository)) {}

void ActionListInteractor::getAllActionList(ActionListBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    // The local copy and the copies in both callbacks each own a share, so the repository stays
    // alive until the callbacks are released, even if this interactor is gone by then.
    auto kept = repository_;
    kept->getActionList([kept, success](std::shared_ptr<ActionListEntity> list) { if (success) success(list); },
                        [kept, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(error); },
                        std::move(showStatusBlock));
}

void ActionListInteractor::withTab(ActionListEntity::ActionListTabTypes tab, TabBlock found, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) {
    // Copied into an owning string because the callback below may run after this method has
    // returned. `failure` is likewise copied, not moved, since both the callback and the fetch
    // need it.
    const std::string id(veltro::rawValue(tab));
    getAllActionList(
        [id, found, failure](std::shared_ptr<ActionListEntity> list) {
            const ActionListEntity::Tab* chosen = nullptr;
            if (list) {
                // The loop does not stop at a match, so with ids a, b, a the third tab wins.
                // `chosen` points into the document, which `list` holds only for this callback;
                // `found` must copy whatever it wants to keep.
                for (const auto& candidate : list->tabs) {
                    if (candidate.id == id) chosen = &candidate;
                }
            }
            // A null document ends here too, reported the same way as a missing tab.
            if (!chosen) {
                if (failure) {
                    failure(std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_INTERNAL, std::nullopt,
                                                          "Invalid Tab name"));
                }
                return;
            }
            if (found) found(*chosen);
        },
        failure, std::move(showStatusBlock));
}

void ActionListInteractor::getActionListContent(ActionListEntity::ActionListTabTypes tab,
                                                ActionListItemsBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    withTab(
        tab,
        [success](const ActionListEntity::Tab& chosen) {
            std::vector<std::shared_ptr<ActionListItem>> items;
            // front() is undefined on an empty vector, hence the test. With sections of 3 and 5
            // items, the 3 go out; the vector is copied but its rows stay shared with the
            // document.
            if (chosen.contents && !chosen.contents->empty()) {
                items = chosen.contents->front().items;
            }
            if (success) success(std::move(items));
        },
        std::move(failure), std::move(showStatusBlock));
}

void ActionListInteractor::getActionList(ActionListEntity::ActionListTabTypes tab, ActionListSectionsBlock success,
                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    withTab(
        tab, [success](const ActionListEntity::Tab& chosen) { if (success) success(chosen.sections); },
        std::move(failure), std::move(showStatusBlock));
}

} // namespace rizirara
