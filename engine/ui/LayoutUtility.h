#pragma once
// The sizes layout reads from an element, per axis (0 width, 1 height): a LayoutElement's
// override, else its layout group's, else its text's, else its current size.

namespace engine {

class RectTransform;

float GetMinSize(const RectTransform& element, int axis);
float GetPreferredSize(const RectTransform& element, int axis);
float GetFlexibleSize(const RectTransform& element, int axis);  // 0 when not set

}  // namespace engine
