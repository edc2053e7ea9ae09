/*
 * Builds the keyboard window's behaviour parts from one bundle of references and holds them as
 * plain members, adding no logic of its own. The parts meet through shared objects: screenKeeper,
 * titleBar and quitFlow get the same miniLink, and titleBar also drives fade.
 */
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

class KeyLayout;
class KeySounds;
class KeyboardControls;
class KeyboardHost;
class NotesDocument;
class Window;
struct Settings;

struct WindowBehaviour {
  // What the parts drive and ask, given by the keyboard window; all of it outlives them.
  struct Given {
    Window& keyboard;
    KeyboardControls& controls;
    Settings& settings;
    KeyboardHost& host;
    KeySounds& sounds;
    KeyLayout& layout;
    NotesDocument& notes;
    MiniWindowAccess& mini;
    // ScreenKeeper asks this at each use and its constructor only stores the reference, so the
    // window may settle the values later.
    const KeyboardPlace& place;
    QuitSteps& quitSteps;
  };

  explicit WindowBehaviour(const Given& g)
      : fade(g.keyboard, g.controls, g.settings),
        longPress(g.controls, g.settings),
        miniLink(g.keyboard, g.controls, g.settings, g.sounds, g.mini),
        screenKeeper(g.keyboard, g.settings, g.place, g.host, miniLink, g.mini),
        titleBar(g.keyboard, g.controls, g.settings, g.host, g.sounds, g.layout, fade, miniLink),
        magnifier(g.controls, g.settings, g.sounds, g.host),
        focusRule(g.keyboard, g.controls),
        quitFlow(g.keyboard, g.settings, g.host, g.notes, miniLink, g.quitSteps) {}

  // Members are built in declaration order, so fade and miniLink must stay above the parts that
  // take references to them.
  TransparencyFade fade;
  LongPressAid longPress;
  MiniWindowLink miniLink;
  ScreenKeeper screenKeeper;
  // Collapsed() queues a callback holding this part's address, so the struct must stay where it
  // was built.
  TitleBarBehaviour titleBar;
  MagnifierKey magnifier;
  FocusRule focusRule;
  QuitFlow quitFlow;
};
