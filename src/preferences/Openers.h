#pragma once
// The ways to the Preferences window: the keyboard's Pref key and its dwell, the menu
// command "Preferences..." and the status-bar menu's entry. Each hides the keyboard and
// disables the status-bar item while the window is shown; the window's OK and Cancel
// undo both.

#include <QObject>

class Finestra1;

// The Pref key of one keyboard window and what the Preferences window keeps between its
// showings; a child of the keyboard window, built with it.
class PreferencesKey : public QObject {
  Q_OBJECT
 public:
  explicit PreferencesKey(Finestra1& keyboard);

  // The Pref key of that keyboard window.
  static PreferencesKey& of(Finestra1& keyboard);
  static const PreferencesKey& of(const Finestra1& keyboard);

  // The key's click: the keyboard hides and the window shows.
  void TastoPREF_Action();
  // The key's dwell: on the key it clicks it; while the window is shown it presses OK.
  void TimerAutoClickPreferenze_Action();

  // True while the window is shown for the user (the sound pop-ups then preview).
  bool PreferenzeVisibile() const { return preferenzeVisibile_; }
  void setPreferenzeVisibile(bool visible) { preferenzeVisibile_ = visible; }
  // The tab the window showed when OK closed it last; it opens on that tab.
  int TabSelezionato() const { return tabSelezionato_; }
  void setTabSelezionato(int tab) { tabSelezionato_ = tab; }

 private:
  Finestra1& k_;
  bool preferenzeVisibile_ = false;
  int tabSelezionato_ = 0;
};

namespace preferenceswindow {

// The menu command "Preferences...": disables the status-bar item, hides the mini
// window and the keyboard, and shows the window.
void OpenFromMenu();
// The status-bar menu's "Preferences..." entry: the same, the status-bar item disabled
// last.
void OpenFromStatusItem();

}  // namespace preferenceswindow
