#pragma once
// The course as a whole: the catalogue of all fourteen window layouts, and its start.

#include "shell/window_model.h"

namespace tarvolo {

const LayoutCatalogue& courseLayouts();

// The entry point's only work: show the welcome window.
void startCourse(WindowRegistry& registry);

}  // namespace tarvolo
