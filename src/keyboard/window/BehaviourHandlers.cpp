// The keyboard window's handlers and overrides of its behaviour (keyboard/behaviour),
// each handing over to the part of the behaviour it belongs to, and the window's
// accessors of those parts.

#include "framework/BevelButton.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "keyboard/behaviour/WindowBehaviour.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/Platform.h"

TransparencyFade& Finestra1::fade() { return behaviour_->fade; }
LongPressAid& Finestra1::longPress() { return behaviour_->longPress; }
MiniWindowLink& Finestra1::miniLink() { return behaviour_->miniLink; }
const MiniWindowLink& Finestra1::miniLink() const { return behaviour_->miniLink; }
ScreenKeeper& Finestra1::screenKeeper() { return behaviour_->screenKeeper; }
TitleBarBehaviour& Finestra1::titleBar() { return behaviour_->titleBar; }
const TitleBarBehaviour& Finestra1::titleBar() const { return behaviour_->titleBar; }
MagnifierKey& Finestra1::magnifier() { return behaviour_->magnifier; }
const MagnifierKey& Finestra1::magnifier() const { return behaviour_->magnifier; }
FocusRule& Finestra1::focusRule() { return behaviour_->focusRule; }
const FocusRule& Finestra1::focusRule() const { return behaviour_->focusRule; }
QuitFlow& Finestra1::quitFlow() { return behaviour_->quitFlow; }

Window& Finestra1::miniWindow() { return SingleInstance<Finestra2>::get(); }
Window* Finestra1::existingMiniWindow() const { return SingleInstance<Finestra2>::existing(); }

// The pointer entering and leaving the window, and the transparency fade's timers.
void Finestra1::Event_MouseEnter() { fade().PointerEntered(); }
void Finestra1::Event_MouseExit() { fade().PointerLeft(); }
void Finestra1::TimerRitardoTraspON_Action() { fade().OpaqueDelayElapsed(); }
void Finestra1::TimerRitardoTraspOFF_Action() { fade().TransparentDelayElapsed(); }
void Finestra1::TimerTraspON_Action() { fade().StepTowardsOpaque(); }
void Finestra1::TimerTraspOFF_Action() { fade().StepTowardsTransparent(); }

// The long-press aid's timers.
void Finestra1::TimerMenu1_Action() { longPress().WatchTick(); }
void Finestra1::TimerMenu2_Action() { longPress().HoldTick(); }

// The mini-window key and the self-minimising and self-maximising timers.
void Finestra1::TastoMINI_MouseEnter() {
  if (settings.EvidenziaTasto) TastoMINI->setValue(true);
}

void Finestra1::TastoMINI_MouseExit() {
  if (settings.EvidenziaTasto) TastoMINI->setValue(false);
}

void Finestra1::TastoMINI_Action() { miniLink().HideIntoMini(); }
void Finestra1::TimerChiusuraKeyboard_Action() { miniLink().HideByItself(); }
void Finestra1::TimerAperturaKeyboard_Action() { miniLink().ReopenByItself(); }

// The layout after a resize, and the window on its screen.
void Finestra1::Event_Resized() {
  if (!titleBar().FinestraCOLLASSATA()) keyLayout().RidimensionaTastiera();
  screenKeeper().Resized();
}

void Finestra1::Event_Moved() { screenKeeper().Moved(); }
void Finestra1::Event_Close() { screenKeeper().Closed(); }

// The title strip's events.
bool Finestra1::WindowsEvents_WindowToolbarButtonClicked() {
  return titleBar().ToolbarButtonClicked();
}
bool Finestra1::WindowsEvents_WindowCollapse() { return titleBar().Collapsed(); }
bool Finestra1::WindowsEvents_WindowExpanded() { return titleBar().Expanded(); }
bool Finestra1::WindowsEvents_WindowZoom() { return titleBar().ZoomClicked(); }

bool Finestra1::WindowsEvents_WindowRestoreFromDock() {
  beep();
  return false;
}

bool Finestra1::WindowsEvents_MouseUp(float x, float y, int, int, int clickcount, int) {
  return titleBar().StripMouseUp(x, y, clickcount);
}

bool Finestra1::handOverMove(const QPointF& globalPointer) {
  return platform::Platform::instance().effects().startMove(this, globalPointer);
}

// The Zoom key.
void Finestra1::TastoZoom_Action() { magnifier().Toggle(); }

void Finestra1::TastoZoom_MouseEnter() {
  if (settings.EvidenziaTasto) TastoZoom->setValue(true);
}

void Finestra1::TastoZoom_MouseExit() {
  if (settings.EvidenziaTasto) TastoZoom->setValue(false);
}

// Every close request and every quit.
bool Finestra1::Event_CancelClose(bool appQuitting) { return quitFlow().CancelClose(appQuitting); }
