/*
 * Rebuilds a paged grid of skin cells from the catalog and the save record, and writes the
 * player's choice back to that record. Show discards the old pages and cells, adds the pages
 * first, then puts each cell on its page and connects its button to OnClickSkinCell. A click moves
 * the selection mark among the existing cells without a rebuild.
 */
#include "game/ui/skins/CharSkinTab.h"

#include <algorithm>

#include "engine/core/ContentError.h"
#include "game/core/InGameEvents.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

void CharSkinTab::OnValidate() {
    if (_cellCountPerPage <= 0) throw engine::ContentError("CharSkinTab._cellCountPerPage: must be positive");
}

void CharSkinTab::Show() {
    if (!_scrollSnap || !_gridTemplate || !_cellTemplate) return;
    for (int pages = _scrollSnap->PageCount(); pages > 0; --pages)
        _scrollSnap->RemoveFrontPage();
    _skinPages.clear();
    _skinCells.clear();

    const SkinSetting* catalog = GameSetting::Skin();
    const int count = catalog != nullptr ? static_cast<int>(catalog->CharSkins().size()) : 0;
    // Keeps the divisor at 1 or more in the page arithmetic below.
    const int perPage = std::max(_cellCountPerPage, 1);
    // Rounds up without an extra page for a full one: with 8 cells a page, 8 skins give 7 / 8 + 1
    // = 1 page and 17 give 16 / 8 + 1 = 3. With no skins, -1 / 8 truncates to 0, so one empty page
    // remains.
    for (int page = 0; page < (count - 1) / perPage + 1; ++page) {
        engine::GameObject* added = _scrollSnap->AddPageAtBack(*_gridTemplate);
        _skinPages.emplace_back(added);
        engine::Vector3 position = added->GetTransform().LocalPosition();
        position.z = 0.0f;
        added->GetTransform().SetLocalPosition(position);
    }

    const SaveData& save = SaveDataManager::Instance()->Data();
    for (int i = 0; i < count; ++i) {
        engine::Transform& page = _skinPages[static_cast<size_t>(i / perPage)]->GetTransform();
        engine::GameObject* object = engine::Instantiate(*_cellTemplate, &page);
        SkinCell* cell = object->GetComponent<SkinCell>();
        if (cell == nullptr) throw engine::ContentError("CharSkinTab._cellTemplate: carries no SkinCell");
        engine::Handle<SkinCell> handle(cell);
        // The listener carries a handle, not the raw cell pointer, and OnClickSkinCell ignores a
        // null one.
        if (engine::Button* button = cell->Button())
            button->OnClick().AddListener([this, handle] { OnClickSkinCell(handle.Get()); });
        cell->SetPageIndex(i / perPage);
        cell->SetSkinIndex(i);
        engine::Vector3 position = object->GetTransform().LocalPosition();
        position.z = 0.0f;
        object->GetTransform().SetLocalPosition(position);
        const std::vector<int32_t>& unlocked = save.UnlockedCharSkins();
        // The save record lists unlocked skins by catalog index, so reordering the catalog would
        // change which skins a player owns.
        if (std::find(unlocked.begin(), unlocked.end(), i) != unlocked.end()) {
            cell->Unlock(catalog->CharSkins()[static_cast<size_t>(i)].ShopUnlockedImage(), false);
        } else {
            cell->Lock();
        }
        cell->SetSelected(i == save.CurrentCharSkinIndex());
        _skinCells.push_back(handle);
    }
}

void CharSkinTab::OnClickSkinCell(SkinCell* clickedCell) {
    if (clickedCell == nullptr) return;
    for (const engine::Handle<SkinCell>& cell : _skinCells) {
        if (cell) cell->SetSelected(cell->SkinIndex() == clickedCell->SkinIndex());
    }
    // Stored before the event, so a listener that reads the record on SkinChanged finds the new
    // index.
    SaveDataManager::Instance()->Data().SetCurrentCharSkinIndex(clickedCell->SkinIndex());
    InGameEvents::Trigger(GameEventType::SkinChanged);
}

}  // namespace game
