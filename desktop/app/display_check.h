#pragma once
// The desktop program cannot start without a display; it says so plainly instead of letting the
// GUI toolkit abort with its own message.

#include <string_view>

inline constexpr std::string_view kNoDisplayMessage =
    "quenlock needs a graphical display (X11 or Wayland), and none was found.\n"
    "Set DISPLAY or WAYLAND_DISPLAY, or use quenlock-cli for the same analysis in a terminal.\n";

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set and not empty.
bool HasGraphicalDisplay();
