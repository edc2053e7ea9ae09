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
#include "keyboard/layout/bottone.h"
#include "platform/Platform.h"

class FinestraDashboard : public Window {
  Q_OBJECT
 public:
  explicit FinestraDashboard(QWidget* parent = nullptr);
  ~FinestraDashboard() override;

  // The modifier offsets that KeycodeTastiModificatori sums; Command has none. Option
  // latched by the right Option key counts as that key (0x4000, as the Mac's event
  // record has it): it posts AltGr where the layout has a third level, the left one Alt.
  static constexpr int kOffsetShift = 512;
  static constexpr int kOffsetLock = 1024;
  static constexpr int kOffsetOption = 2048;
  static constexpr int kOffsetControl = 4096;
  static constexpr int kOffsetRightOption = 16384;

  // Zoom flag: inverted by every maximise; while it is true a resize leaves the keys.
  bool FinestraMAXI = false;
  // Key pitch in pixels (two grid units).
  double Ltasto = 0;
  // The latches: one for Caps Lock, one for each modifier pair.
  bool LockPremuto = false;
  bool ShiftPremuto = false;
  bool OptionPremuto = false;
  bool ControlPremuto = false;
  bool CommandPremuto = false;
  // The Option latch came from the right Option key; set when Option latches.
  bool OptionFromRightKey = false;
  // Sum of the offsets of the latched modifiers; the captions are looked up with it.
  int KeycodeTastiModificatori = 0;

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
  bool handOverMove(const QPoint& globalPointer) override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Resized() override;
  void Event_MouseEnter() override {}
  void Event_MouseExit() override {}

 private:
  using Modificatore = platform::LatchModifier;
  // The modifiers that go down before a key, in the order they go and are released.
  static constexpr Modificatore kModifiers[] = {Modificatore::Shift, Modificatore::Option,
                                                Modificatore::Control, Modificatore::Command};
  bool& Latch(Modificatore m);
  int Offset(Modificatore m) const;
  void ShowLatch(Modificatore m, bool pressed);
  void LatchClicked(Modificatore m);
  void OptionClicked(bool rightKey);
  // The latch of Caps Lock set as the system's lock stands; `refresh` relabels.
  void SyncCapsLock(bool refresh);
  // Presses (or releases) every latched modifier other than Caps Lock, in the order
  // Shift, Option, Control, Command.
  void PostLatched(bool down);
  void PostModifier(Modificatore m, bool down);
  // The release after a typed key: each latched modifier's key goes up and its latch
  // clears, captions relabelled after Shift, Option and Control.
  void ReleaseAfterKey();
  // Closing: every latch released, Caps Lock unlocked if this window locked it.
  void ReleaseAllLatches();
  void ActionKey(const bottone* key);
  void ZoomBoxClicked();

  static constexpr int kTastoSlots = 91;
  bottone* tasti_[kTastoSlots] = {};
  QList<bottone*> keys_;
  int layoutPasses_ = 0;
  QSize sizeBeforeZoom_;
  // The Caps Lock latch was set by a click here, not taken over from the system.
  bool lockedHere_ = false;
};
