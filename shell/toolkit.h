#pragma once
// All that the window model asks of a windowing toolkit. The toolkit shows what the model holds
// and turns the learner's input into WindowRegistry::learner* calls; it decides nothing itself.

#include <string_view>

#include "shell/window_model.h"

namespace tarvolo {

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Build a window and its controls, hidden, from the state the registry has just made.
    virtual void createWindow(const WindowRegistry& registry, WindowId id) = 0;
    // Reflect one changed property; the new value is in the registry.
    virtual void windowCaptionChanged(const WindowRegistry& registry, WindowId id) = 0;
    virtual void controlChanged(const WindowRegistry& registry, ControlRef c, Property p) = 0;
    // Make the window visible, in front and active, or invisible.
    virtual void showWindow(const WindowRegistry& registry, WindowId id) = 0;
    virtual void hideWindow(const WindowRegistry& registry, WindowId id) = 0;
    // A modal box under appTitle with one OK button; returns when it is closed.
    virtual void showMessage(const WindowRegistry& registry, std::string_view text) = 0;
    // The program ends: every window goes, and the event loop stops once the handler has unwound.
    virtual void endProgram(const WindowRegistry& registry) = 0;
};

}  // namespace tarvolo
