// The dashboard's opening, zoom and closing. Closing stores where the window stood in
// the keyboard's settings and brings the keyboard back.

#include "dashboard/DashboardKeys.h"
#include "dashboard/FinestraDashboard.h"
#include "framework/SingleInstance.h"
#include "framework/WindowKit.h"
#include "keyboard/window/Finestra1.h"

void FinestraDashboard::Event_Open() {
  // The window floats above every other window by its design (a no-focus window stays on
  // top); the captions come from the system layout of the moment, and Caps Lock shows
  // the system's lock, now and whenever it changes.
  RidimensionaTastiera();
  SyncCapsLock(/*refresh=*/false);
  connect(&platform::Platform::instance().layout(), &platform::KeyboardLayout::capsLockChanged,
          this, [this] { SyncCapsLock(/*refresh=*/true); });
  LayoutTastiera();
  for (const dashboard::KeyDesign& d : dashboard::keyTable()) {
    bottone* key = d.named ? this->*d.named : Tasto(d.index);
    key->keycode = QLatin1String(d.keycode);
  }
  RidimensionaTastiera();
  // It stays on screen over a full-screen application.
  windowkit::setHideOnFullScreen(*this, false);
}

bool FinestraDashboard::Event_CancelClose(bool /*appQuitting*/) {
  // Nothing that the dashboard latched outlives it: Caps Lock is unlocked if it locked it.
  ReleaseAllLatches();
  // The window system offers no fade of its own: the window simply goes.
  Hide();
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  keyboard.settings.DashTop = Top();
  keyboard.settings.DashLeft = Left();
  keyboard.Show();
  return false;
}

void FinestraDashboard::Event_Maximize() { FinestraMAXI = !FinestraMAXI; }

void FinestraDashboard::Event_Restore() {}

void FinestraDashboard::ZoomBoxClicked() {
  // The zoom box grows the window to its largest size and back. The keys follow: the
  // zoom flag goes up once the keys are placed for the large size and down before they
  // are placed for the earlier one, so a resize while zoomed leaves them as they are.
  if (!FinestraMAXI) {
    sizeBeforeZoom_ = QSize(Width(), Height());
    setSize(MaxWidth(), MaxHeight());
    Event_Maximize();
  } else {
    Event_Maximize();
    setSize(sizeBeforeZoom_.width(), sizeBeforeZoom_.height());
  }
}
