#pragma once
// The keyboard window's behaviour, one part per theme; the window owns one of these.

#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/behaviour/FocusRule.h"
#include "keyboard/behaviour/LongPress.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/behaviour/ScreenKeeping.h"
#include "keyboard/behaviour/TitleBar.h"
#include "keyboard/behaviour/ZoomKey.h"

class Finestra1;

struct WindowBehaviour {
  explicit WindowBehaviour(Finestra1& window)
      : fade(window),
        longPress(window),
        miniLink(window),
        screenKeeper(window),
        titleBar(window),
        magnifier(window),
        focusRule(window),
        quitFlow(window) {}

  TransparencyFade fade;
  LongPressAid longPress;
  MiniWindowLink miniLink;
  ScreenKeeper screenKeeper;
  TitleBarBehaviour titleBar;
  MagnifierKey magnifier;
  FocusRule focusRule;
  QuitFlow quitFlow;
};
