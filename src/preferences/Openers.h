#pragma once
// The menu openers of the Preferences window, for the menus' commands. (The keyboard's
// Pref key and its dwell are Finestra1's own handlers.)

namespace preferenceswindow {

// The menu command "Preferences...": disables the status-bar item, hides the mini
// window and the keyboard, and shows the window.
void ApriDaMenu();
// The status-bar menu's "Preferences..." entry: the same, the status-bar item disabled
// last.
void ApriDaStatusItem();

}  // namespace preferenceswindow
