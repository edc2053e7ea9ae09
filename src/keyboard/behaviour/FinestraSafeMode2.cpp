/*
 * Builds a small fixed-size window whose button lies over its label, and plays the key sound on a
 * press of either the button or the window. It keeps no size of its own for the text: each resize
 * reads the mini window's current dimensions and derives the label's font from them.
 */
#include "keyboard/behaviour/FinestraSafeMode2.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "framework/BevelButton.h"
#include "framework/Resources.h"
#include "keyboard/base/KeySounds.h"
#include "keyboard/behaviour/MiniWindow.h"

FinestraSafeMode2::FinestraSafeMode2(KeySounds& sounds, MiniWindowAccess& mini, QWidget* parent)
    : Window(parent), sounds_(sounds), mini_(mini) {
  setFrameless(true);
  setNoFocusWindow(true);
  setResizable(false);
  setSize(85, 40);

  StaticText1 = new QLabel(QStringLiteral("ZOOM"), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setStyleSheet(QStringLiteral("color: #ff0000"));
  QFont f = StaticText1->font();
  f.setPixelSize(15);
  StaticText1->setFont(f);
  StaticText1->setGeometry(6, 1, 98, 61);

  // Covers the whole window and the label.
  BevelButton1 = new BevelButton(this);
  // From -4, a 90 by 45 button reaches 86 by 41, just past the 85 by 40 window on every side.
  BevelButton1->setObjectName(QStringLiteral("BevelButton1"));
  BevelButton1->setTextSize(12);
  BevelButton1->setBevel(0);
  BevelButton1->setIconImage(iconatastieramedia2());
  BevelButton1->setGeometry(-4, -4, 90, 45);
  BevelButton1->Action = [this] { BevelButton1_Action(); };
}

FinestraSafeMode2::~FinestraSafeMode2() = default;

void FinestraSafeMode2::BevelButton1_Action() { sounds_.Suona(); }

bool FinestraSafeMode2::Event_MouseDown(int, int) {
  sounds_.Suona();
  return false;
}

void FinestraSafeMode2::Event_Resized() {
  // A resize can arrive before the constructor has made the label.
  if (!StaticText1) return;
  const Window& mini = mini_.miniWindow();
  const int byHeight = mini.Height() - 2;
  const int byWidth = mini.Width() / 5;
  QFont f = StaticText1->font();
  // The smaller bound wins: a mini window 100 wide and 40 high gives min(38, 20) = 20 pixels. The
  // floor of 1 matters because Qt rejects a pixel size of zero or less.
  f.setPixelSize(std::max(1, byHeight < byWidth ? byHeight : byWidth));
  StaticText1->setFont(f);
}

void FinestraSafeMode2::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Event_MouseDown(at.x(), at.y());
  Window::mousePressEvent(event);
}
