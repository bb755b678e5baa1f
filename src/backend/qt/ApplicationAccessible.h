#pragma once
// The application as assistive technology names it: "Orrinet", described as its desktop entry
// describes it, rather than by the program's file name and path.

namespace orrinet {

// Install before anything can ask about the application.
void installApplicationAccessibility();

}  // namespace orrinet
