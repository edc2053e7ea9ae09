// The key input's control handlers: each forwards to the window's key input
// (keyboard/input/KeyInput.h), which holds what the keys do.

#include "framework/Geometry.h"
#include "keyboard/behaviour/FocusRule.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/window/Finestra1.h"

using Special = KeyInput::Special;
using Edit = KeyInput::Edit;
using LatchKind = KeyInput::LatchKind;

// The keys of the array, and the dwell and repeat timers that serve every key.
void Finestra1::Tasto_MouseEnter(bottone* key) { input().KeyEntered(key); }
void Finestra1::Tasto_MouseExit(bottone* key) { input().KeyLeft(key); }
// The key input decides here which way a click goes. When KeyPressed returns true, the release
// reaches only Tasto_MouseUp and Tasto_Action is skipped; when it returns false, the click arrives
// at Tasto_Action and is written there. Handling the press without returning true would let one
// click count twice.
bool Finestra1::Tasto_MouseDown(bottone* key, int, int) { return input().KeyPressed(key); }
bool Finestra1::Tasto_MouseUp(bottone* key, int, int) {
  input().KeyReleased(key);
  return false;
}
// Only the index in the key array is passed on, not the key, so the index alone decides what is
// written and must stay the same for each key.
void Finestra1::Tasto_Action(bottone* key) { input().Scrivi(key->Index()); }

// Each family of keys has its own dwell timer: array keys here, then special keys, then modifiers.
// A tick carries no key, so it relies on what the matching Entered call passed before it.
void Finestra1::TimerAutoClick_Action() { input().DwellTick(); }
void Finestra1::TimerAutoClickTastiSpeciali_Action() { input().SpecialDwellTick(); }
void Finestra1::TimerAutoClickTastiModificatori_Action() { input().ModifierDwellTick(); }
// A held key uses two timers in turn: this one ends the wait before repeating, the next one drives
// the repeats.
void Finestra1::TimerRitardoInizioMultiClick_Action() { input().RepeatDelayTick(); }
void Finestra1::TimerMultiClick_Action() { input().RepeatTick(); }
void Finestra1::TimerLayout_Action() { input().LayoutTick(); }

// The special keys. Tab and Escape have no press handlers: they never repeat.
void Finestra1::TastoTab_MouseEnter() { input().SpecialEntered(TastoTab, Special::Tab); }
// Leaving needs only the control; which special key it stands for was given on entering.
void Finestra1::TastoTab_MouseExit() { input().SpecialLeft(TastoTab); }
void Finestra1::TastoTab_Action() { input().SpecialClicked(Special::Tab); }

void Finestra1::TastoEsc_MouseEnter() { input().SpecialEntered(TastoEsc, Special::Escape); }
void Finestra1::TastoEsc_MouseExit() { input().SpecialLeft(TastoEsc); }
// Escape's click has its own entry in the key input, although its hover goes through
// SpecialEntered like the others. A change to SpecialClicked should therefore be checked against
// Escape separately.
void Finestra1::TastoEsc_Action() { input().EscapeClicked(); }

// The eight keys that repeat while held.
void Finestra1::TastoDel_MouseEnter() { input().SpecialEntered(TastoDel, Special::Delete); }
void Finestra1::TastoDel_MouseExit() { input().SpecialLeft(TastoDel); }
void Finestra1::TastoDel_Action() { input().SpecialClicked(Special::Delete); }
// The pattern for the repeating keys: if SpecialPressed returns true, this press owns the click,
// SpecialReleased ends it and TastoDel_Action does not run; if false, the click goes to
// TastoDel_Action. The Special value must be the same in enter, press and action, or hovering,
// holding and clicking would post different keys.
bool Finestra1::TastoDel_MouseDown(int, int) {
  return input().SpecialPressed(TastoDel, Special::Delete);
}
bool Finestra1::TastoDel_MouseUp(int, int) {
  input().SpecialReleased(TastoDel);
  return false;
}

// Return and Enter are separate Special values with separate controls; this key must not be given
// Special::Enter.
void Finestra1::TastoRet_MouseEnter() { input().SpecialEntered(TastoRet, Special::Return); }
void Finestra1::TastoRet_MouseExit() { input().SpecialLeft(TastoRet); }
void Finestra1::TastoRet_Action() { input().SpecialClicked(Special::Return); }
bool Finestra1::TastoRet_MouseDown(int, int) {
  return input().SpecialPressed(TastoRet, Special::Return);
}
bool Finestra1::TastoRet_MouseUp(int, int) {
  input().SpecialReleased(TastoRet);
  return false;
}

void Finestra1::TastoSpazio_MouseEnter() { input().SpecialEntered(TastoSpazio, Special::Space); }
void Finestra1::TastoSpazio_MouseExit() { input().SpecialLeft(TastoSpazio); }
void Finestra1::TastoSpazio_Action() { input().SpecialClicked(Special::Space); }
bool Finestra1::TastoSpazio_MouseDown(int, int) {
  return input().SpecialPressed(TastoSpazio, Special::Space);
}
bool Finestra1::TastoSpazio_MouseUp(int, int) {
  // Space ends its press through SpaceReleased, unlike the other seven repeating keys, which use
  // SpecialReleased. Copying a neighbour's handler here would bypass that separate path.
  input().SpaceReleased(TastoSpazio);
  return false;
}

void Finestra1::TastoEnt_MouseEnter() { input().SpecialEntered(TastoEnt, Special::Enter); }
void Finestra1::TastoEnt_MouseExit() { input().SpecialLeft(TastoEnt); }
void Finestra1::TastoEnt_Action() { input().SpecialClicked(Special::Enter); }
bool Finestra1::TastoEnt_MouseDown(int, int) {
  return input().SpecialPressed(TastoEnt, Special::Enter);
}
bool Finestra1::TastoEnt_MouseUp(int, int) {
  input().SpecialReleased(TastoEnt);
  return false;
}

// For the four arrows the direction lies only in the Special value passed, Up for this one; the
// control passed tells the key input which button is involved.
void Finestra1::TastoSU_MouseEnter() { input().SpecialEntered(TastoSU, Special::Up); }
void Finestra1::TastoSU_MouseExit() { input().SpecialLeft(TastoSU); }
void Finestra1::TastoSU_Action() { input().SpecialClicked(Special::Up); }
bool Finestra1::TastoSU_MouseDown(int, int) { return input().SpecialPressed(TastoSU, Special::Up); }
bool Finestra1::TastoSU_MouseUp(int, int) {
  input().SpecialReleased(TastoSU);
  return false;
}

void Finestra1::TastoGIU_MouseEnter() { input().SpecialEntered(TastoGIU, Special::Down); }
void Finestra1::TastoGIU_MouseExit() { input().SpecialLeft(TastoGIU); }
void Finestra1::TastoGIU_Action() { input().SpecialClicked(Special::Down); }
bool Finestra1::TastoGIU_MouseDown(int, int) {
  return input().SpecialPressed(TastoGIU, Special::Down);
}
bool Finestra1::TastoGIU_MouseUp(int, int) {
  input().SpecialReleased(TastoGIU);
  return false;
}

void Finestra1::TastoDESTRA_MouseEnter() { input().SpecialEntered(TastoDESTRA, Special::Right); }
void Finestra1::TastoDESTRA_MouseExit() { input().SpecialLeft(TastoDESTRA); }
void Finestra1::TastoDESTRA_Action() { input().SpecialClicked(Special::Right); }
bool Finestra1::TastoDESTRA_MouseDown(int, int) {
  return input().SpecialPressed(TastoDESTRA, Special::Right);
}
bool Finestra1::TastoDESTRA_MouseUp(int, int) {
  input().SpecialReleased(TastoDESTRA);
  return false;
}

// Same wiring as the other arrows, with Special::Left in all three calls that take a kind.
void Finestra1::TastoSINISTRA_MouseEnter() { input().SpecialEntered(TastoSINISTRA, Special::Left); }
void Finestra1::TastoSINISTRA_MouseExit() { input().SpecialLeft(TastoSINISTRA); }
void Finestra1::TastoSINISTRA_Action() { input().SpecialClicked(Special::Left); }
bool Finestra1::TastoSINISTRA_MouseDown(int, int) {
  return input().SpecialPressed(TastoSINISTRA, Special::Left);
}
bool Finestra1::TastoSINISTRA_MouseUp(int, int) {
  input().SpecialReleased(TastoSINISTRA);
  return false;
}

// Clear never repeats: its press stays the button's own, so a click reaches Action.
void Finestra1::TastoEspandiNumerico_MouseEnter() {
  input().SpecialEntered(TastoEspandiNumerico, Special::Clear);
}
void Finestra1::TastoEspandiNumerico_MouseExit() { input().SpecialLeft(TastoEspandiNumerico); }
void Finestra1::TastoEspandiNumerico_Action() { input().SpecialClicked(Special::Clear); }
bool Finestra1::TastoEspandiNumerico_MouseDown(int, int) { return false; }
bool Finestra1::TastoEspandiNumerico_MouseUp(int, int) { return false; }

// The modifier keys, with the code their dwell toggles.
void Finestra1::TastoLock_MouseEnter() { input().ModifierEntered(TastoLock, "57"); }
// Entering passes a key code as text, while leaving and clicking pass a latch kind. Both must name
// the same modifier: here "57" goes with LatchKind::Lock.
void Finestra1::TastoLock_MouseExit() { input().ModifierLeft(TastoLock, LatchKind::Lock); }
void Finestra1::TastoLock_Action() { input().ModifierClicked(LatchKind::Lock, true); }

void Finestra1::TastoShift1_MouseEnter() { input().ModifierEntered(TastoShift1, "56"); }
void Finestra1::TastoShift1_MouseExit() { input().ModifierLeft(TastoShift1, LatchKind::Shift); }
void Finestra1::TastoShift1_Action() { input().ModifierClicked(LatchKind::Shift, true); }

// The right Shift passes the same code, "56", and the same latch as the left one, so both keys
// work one shared Shift latch; only the control differs.
void Finestra1::TastoShift2_MouseEnter() { input().ModifierEntered(TastoShift2, "56"); }
void Finestra1::TastoShift2_MouseExit() { input().ModifierLeft(TastoShift2, LatchKind::Shift); }
void Finestra1::TastoShift2_Action() { input().ModifierClicked(LatchKind::Shift, true); }

void Finestra1::TastoContr1_MouseEnter() { input().ModifierEntered(TastoContr1, "59"); }
void Finestra1::TastoContr1_MouseExit() { input().ModifierLeft(TastoContr1, LatchKind::Control); }
void Finestra1::TastoContr1_Action() { input().ModifierClicked(LatchKind::Control, true); }

// Both Control keys share "59" and LatchKind::Control in the same way, so a latch set with one can
// be released with the other.
void Finestra1::TastoContr2_MouseEnter() { input().ModifierEntered(TastoContr2, "59"); }
void Finestra1::TastoContr2_MouseExit() { input().ModifierLeft(TastoContr2, LatchKind::Control); }
void Finestra1::TastoContr2_Action() { input().ModifierClicked(LatchKind::Control, true); }

void Finestra1::TastoOpt1_MouseEnter() { input().ModifierEntered(TastoOpt1, "58"); }
void Finestra1::TastoOpt1_MouseExit() { input().ModifierLeft(TastoOpt1, LatchKind::Option); }
// The two Option keys do not use ModifierClicked; each has its own click method, so a change to
// the common modifier click must be checked against both of them.
void Finestra1::TastoOpt1_Action() { input().LeftOptionClicked(); }

// Unlike the other pairs, the Option keys are kept apart: the left one uses "58" and
// LatchKind::Option, this one "61" and LatchKind::RightOption.
void Finestra1::TastoOpt2_MouseEnter() { input().ModifierEntered(TastoOpt2, "61"); }
void Finestra1::TastoOpt2_MouseExit() { input().ModifierLeft(TastoOpt2, LatchKind::RightOption); }
void Finestra1::TastoOpt2_Action() { input().RightOptionClicked(); }

void Finestra1::TastoCom1_MouseEnter() { input().ModifierEntered(TastoCom1, "55"); }
void Finestra1::TastoCom1_MouseExit() { input().ModifierLeft(TastoCom1, LatchKind::Command); }
void Finestra1::TastoCom1_Action() { input().ModifierClicked(LatchKind::Command, true); }

// Command is a shared pair again: "55" and LatchKind::Command, as for the left key.
void Finestra1::TastoCom2_MouseEnter() { input().ModifierEntered(TastoCom2, "55"); }
void Finestra1::TastoCom2_MouseExit() { input().ModifierLeft(TastoCom2, LatchKind::Command); }
void Finestra1::TastoCom2_Action() { input().ModifierClicked(LatchKind::Command, true); }

// The toolbar's edit keys.
void Finestra1::tastoTaglia_MouseEnter() { input().EditEntered(tastoTaglia, Edit::Cut); }
void Finestra1::tastoTaglia_MouseExit() { input().EditLeft(tastoTaglia); }
// The edit keys have no press handler here, so their clicks arrive through Action. The Edit value
// must match the one given on entering, or a dwell and a click on the same key would do different
// things.
void Finestra1::tastoTaglia_Action() { input().EditClicked(Edit::Cut); }

void Finestra1::tastoCopia_MouseEnter() { input().EditEntered(tastoCopia, Edit::Copy); }
void Finestra1::tastoCopia_MouseExit() { input().EditLeft(tastoCopia); }
void Finestra1::tastoCopia_Action() { input().EditClicked(Edit::Copy); }

void Finestra1::tastoSelTutto_MouseEnter() { input().EditEntered(tastoSelTutto, Edit::SelectAll); }
void Finestra1::tastoSelTutto_MouseExit() { input().EditLeft(tastoSelTutto); }
void Finestra1::tastoSelTutto_Action() { input().EditClicked(Edit::SelectAll); }

void Finestra1::tastoIncolla_MouseEnter() { input().EditEntered(tastoIncolla, Edit::Paste); }
void Finestra1::tastoIncolla_MouseExit() { input().EditLeft(tastoIncolla); }
void Finestra1::tastoIncolla_Action() { input().EditClicked(Edit::Paste); }

// One timer serves all four edit keys; the tick names none, so the key last given to EditEntered
// has to identify the action.
void Finestra1::TimerAutoClickCopyPaste_Action() { input().EditDwellTick(); }

// The notes controls.
void Finestra1::FrecciaAppunti_Action() { input().NotesArrowClicked(); }
// The notes area is built on first use by notesArea(), so no text change can arrive before that.
void Finestra1::CampoTesto_TextChange() { input().NotesTextChanged(); }
void Finestra1::tastoLeggi_Action() { input().SpeakNotes(); }

// What the key input asks of the window: the parts beside it do it.
void Finestra1::clearCaptionChanged() { keyLayout().SizeClearCaption(); }
// The panel is removed first and the height set last, so the window ends at this height whatever
// the layout did before. It is worked out from the current key pitch, not from a remembered
// height, and so stays right after a resize: a pitch of 40 gives 40 * 6 + 16 = 256.
void Finestra1::closeNotesPanel() {
  keyLayout().CancAppunti();
  setHeight(toPixels(keyLayout().Ltasto() * 6 + 16));
}
// The key input reaches the focus rule only through this override, so it needs no knowledge of
// that class.
void Finestra1::updateFocus() { focusRule().UpdateFocus(); }
