#pragma once
// The zoom view unit: the view's drawing surface (TZoomCanvas), the view
// widget (TZoom) with its overlay and scroll bars, the prompt of the main
// window's hint panel (ShowPrompt, PromptShown) and the cursor identifiers.
#include "qt/zoom/CursorShapes.h"
#include "qt/zoom/Prompt.h"
#include "qt/zoom/Zoom.h"
#include "qt/zoom/ZoomCanvas.h"
