#pragma once
// The character tab: a horizontally snapping list of pages, each a grid of skin cells,
// one cell per character skin of the catalog in its order. Unlocked skins show their shop
// image and can be chosen; choosing one keeps its index in the save record (written at
// the next save) and announces SkinChanged.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollSnap.h"
#include "game/ui/skins/ISkinShopTab.h"
#include "game/ui/skins/SkinCell.h"

namespace game {

class CharSkinTab final : public engine::Component, public ISkinShopTab {
public:
    CHOPPER_COMPONENT(CharSkinTab)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_cellCountPerPage", _cellCountPerPage);
        Field(v, "_scrollSnap", _scrollSnap);
        Field(v, "_gridTemplate", _gridTemplate);
        Field(v, "_cellTemplate", _cellTemplate);
    }
    void OnValidate() override;  // refuses a page that holds no cell

    // Removes every page (and its cells), then makes (n - 1) / p + 1 pages and one cell
    // per skin, locked or unlocked and selected from the save record.
    void Show() override;
    void OnClickSkinCell(SkinCell* clickedCell);

    const std::vector<engine::Handle<engine::GameObject>>& SkinPages() const { return _skinPages; }
    const std::vector<engine::Handle<SkinCell>>& SkinCells() const { return _skinCells; }
    engine::ScrollSnap* ScrollSnap() const { return _scrollSnap.Get(); }

private:
    int32_t _cellCountPerPage = 8;
    engine::Handle<engine::ScrollSnap> _scrollSnap;
    engine::Handle<engine::GameObject> _gridTemplate;
    engine::Handle<engine::GameObject> _cellTemplate;
    std::vector<engine::Handle<engine::GameObject>> _skinPages;
    std::vector<engine::Handle<SkinCell>> _skinCells;
};

}  // namespace game
