// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the desktop knows the program: its name, its menu entry and its icon.

namespace tavlo {

// The menu entry's file name without ".desktop", as installed.
inline constexpr const char* kDesktopFileName = "org.tavlo.Tavlo";
// The application's name, and on X11 the class of its windows, which the
// menu entry names in StartupWMClass.
inline constexpr const char* kApplicationName = "Tavlo";

// Names the application and its menu entry, so that a Wayland dock shows
// Tavlo's icon and groups its windows with the entry, and sets the icon
// that windows without their own take.
void SetApplicationIdentity();

}  // namespace tavlo
