#pragma once
// A horizontal list of pages, one page wide, that snaps to a page after a swipe. Pages
// are the children of its content object, laid side by side at the list's width. A
// swipe of more than a fraction of a page moves one page in its direction; a shorter
// drag settles on the nearest page. Pages are added at the back and removed from the
// front; a removed page leaves the list at once (its object is destroyed at frame end).

#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollSnap final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    CHOPPER_COMPONENT(ScrollSnap)
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_content", _content);
        Field(v, "_snapDuration", _snapDuration);
        Field(v, "_swipeThreshold", _swipeThreshold);
        Field(v, "_startingPage", _startingPage);
    }
    void Awake() override;
    void Update() override;

    // A copy of `pageTemplate` as the last page; returns it.
    GameObject* AddPageAtBack(const GameObject& pageTemplate);
    void AddExistingPageAtBack(GameObject& page);
    void RemoveFrontPage();
    int PageCount() const;
    GameObject* GetPage(int index) const;
    int CurrentPage() const { return _currentPage; }
    void GoToPage(int index, bool animate = true);
    void NextPage() { GoToPage(_currentPage + 1); }
    void PreviousPage() { GoToPage(_currentPage - 1); }
    bool IsSnapping() const { return _snapping; }
    UiEvent<int>& OnPageChanged() { return _onPageChanged; }
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);  // its children become the pages

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    float PageWidth() const;
    float UnitsPerPixel() const;
    void LayoutPages();
    void Prune();
    void SetContentX(float x);

    Handle<RectTransform> _content;
    float _snapDuration = 0.25f;
    float _swipeThreshold = 0.15f;  // of a page width
    int32_t _startingPage = 0;
    std::vector<Handle<GameObject>> _pages;
    int _currentPage = 0;
    bool _snapping = false;
    float _snapFrom = 0.0f, _snapTo = 0.0f, _snapTime = 0.0f;
    float _dragStartX = 0.0f;
    UiEvent<int> _onPageChanged;
};

}  // namespace engine
