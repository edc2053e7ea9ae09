// Keeping the keyboard window on the main screen, the mini window following it, the
// layout after a resize, and what the window gives back when it finally closes.

#include "framework/SingleInstance.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/Kiosk.h"
#include "platform/Platform.h"

void Finestra1::TieniDentroSchermo() {
  if (!behaviour::on(TastieraDentroSchermo) || FinestraMINI) return;
  // The top and left edges are read now; the bottom and right edges are those of the
  // screen when the window was created. Bottom and right come last, so a window larger
  // than the area ends on those edges.
  const QRect area = behaviour::availableArea();
  if (Top() < area.top()) setTop(area.top());
  if (Left() < area.left()) setLeft(area.left());
  if (BordoGiù - Height() < Top()) setTop(BordoGiù - Height());
  if (BordoDestro - Width() < Left()) setLeft(BordoDestro - Width());
}

void Finestra1::Event_Resized() {
  if (!FinestraCOLLASSATA) keyLayout().RidimensionaTastiera();
  TieniDentroSchermo();
}

void Finestra1::Event_Moved() {
  // Kiosk mode with "Disable Move" holds the keyboard where it was locked, whoever
  // moved it (the window system's own move keys and drags included).
  if (kiosk::spostamentoBloccato() && QPoint(Left(), Top()) != PosizioneKiosk) {
    setLeft(PosizioneKiosk.x());
    setTop(PosizioneKiosk.y());
    return;
  }
  TieniDentroSchermo();
  // A tied mini window stands where the keyboard is, unless it is the one that moved
  // the keyboard.
  if (!behaviour::offOrEmpty(Fin2Libera) || SeguendoFinestra) return;
  Finestra2* mini = SingleInstance<Finestra2>::existing();
  if (!mini) return;
  SeguendoFinestra = true;
  mini->setTop(Top());
  mini->setLeft(Left());
  SeguendoFinestra = false;
}

void Finestra1::Event_Close() {
  // The window closes at the end of quitting: nothing we latched or locked stays held
  // for the system. X11 transparency needs no handle to give back.
  platform::Platform::instance().keys().releaseAll();
  p = 0;
}
