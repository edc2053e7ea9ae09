#pragma once
// The dashboard keyboard: a compact floating window of the 60 keys of the main typing
// block, opened by the keyboard's Dash key in place of the keyboard. Like the keyboard
// it never takes the focus, so every click types into the application being typed into.
// Its latches, captions and zoom state are its own; every opening builds it afresh.
//
// The modifier latches are this window's state: a latched modifier is pressed just
// before the next key it modifies and released right after it, never held between
// clicks. Caps Lock locks from the click that latches it to the one that releases it.

#include <QList>
#include <QSize>

#include "framework/Window.h"
#include "keyboard/input/LatchSet.h"
#include "keyboard/layout/bottone.h"
#include "platform/Platform.h"

class FinestraDashboard : public Window {
  Q_OBJECT
 public:
  explicit FinestraDashboard(QWidget* parent = nullptr);
  ~FinestraDashboard() override;

  // Zoom flag: inverted by every maximise; while it is true a resize leaves the keys.
  bool FinestraMAXI = false;
  // Key pitch in pixels (two grid units).
  double Ltasto = 0;
  // The latches of Caps Lock and the four modifiers. The captions are looked up with their
  // lookupState(), in which Command takes no part; their bit sum counts the dashboard's
  // own offsets (Shift 512, Caps Lock 1024, Option 2048, the right Option 16384, Control
  // 4096; Command none).
  const LatchSet& latches() const { return latches_; }

  // Construction: the window's design, then its 60 keys.
  void Layout();
  void CreateControls();

  // The character key of that index (1-42, 45-48, 90); nullptr for any other index.
  bottone* Tasto(int index) const;
  // All 60 keys, row by row from left to right.
  const QList<bottone*>& Keys() const { return keys_; }

  bottone* TastoDel = nullptr;
  bottone* TastoTab = nullptr;
  bottone* TastoLock = nullptr;
  bottone* TastoRet = nullptr;
  bottone* TastoShift1 = nullptr;
  bottone* TastoShift2 = nullptr;
  bottone* TastoContr1 = nullptr;
  bottone* TastoOpt1 = nullptr;
  bottone* TastoCom1 = nullptr;
  bottone* TastoSpazio = nullptr;
  bottone* TastoContr2 = nullptr;
  bottone* TastoOpt2 = nullptr;
  bottone* TastoCom2 = nullptr;

  // Click handlers.
  void Tasto_Action(bottone* key);
  void TastoLock_Action();
  void TastoShift1_Action();
  void TastoShift2_Action();
  void TastoOpt1_Action();
  void TastoOpt2_Action();
  void TastoContr1_Action();
  void TastoContr2_Action();
  void TastoCom1_Action();
  void TastoCom2_Action();
  void TastoTab_Action();
  void TastoDel_Action();
  void TastoRet_Action();
  void TastoSpazio_Action();

  // The zoom box: maximise inverts the zoom flag, restore changes nothing.
  void Event_Maximize();
  void Event_Restore();

  // Geometry: sizes, places and shows one key (width and height in grid units, position
  // in pixels, top one pitch low); derives the pitch from the width and places the keys,
  // snapping the width down to a multiple of 29 first; places all 60 keys.
  void DTasto(BevelButton* key, double wf, double hf, int left, int top);
  void RidimensionaTastiera();
  void DisegnaTasti();
  // How many times the keys have been placed.
  int layoutPasses() const { return layoutPasses_; }

  // The click every key plays, and the character keys' captions from the layout in use
  // and the latched modifiers.
  void Suona();
  void LayoutTastiera();

 protected:
  void Event_Open() override;
  bool handOverMove(const QPointF& globalPointer) override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Resized() override;
  void Event_MouseEnter() override {}
  void Event_MouseExit() override {}

 private:
  using LatchKind = platform::LatchModifier;
  void ShowLatch(LatchKind m, bool pressed);
  void LatchClicked(LatchKind m);
  // The latch of Caps Lock set as the system's lock stands; `refresh` relabels.
  void SyncCapsLock(bool refresh);
  // Closing: every latch released, Caps Lock unlocked if this window locked it.
  void ReleaseAllLatches();
  void ActionKey(const bottone* key);
  void ZoomBoxClicked();

  static constexpr int kKeySlots = 91;
  bottone* keyButtons_[kKeySlots] = {};
  QList<bottone*> keys_;
  int layoutPasses_ = 0;
  QSize sizeBeforeZoom_;
  // The modifiers go down before a key in the order they are released after it; a typed
  // key releases them all, Option too under the hex-input layout.
  LatchSet latches_{
      {LatchSet::kEventRecordOffsets, LatchSet::PressOrder::AsTheReleases,
       /*hexInputKeepsOption=*/false},
      {[this](LatchKind m, bool pressed) { ShowLatch(m, pressed); }, [this] { LayoutTastiera(); }}};
};
