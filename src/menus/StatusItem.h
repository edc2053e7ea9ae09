#pragma once
// The status-bar item: a small "OA" picture in the desktop's status area (system tray)
// with a menu of the keyboard's main commands. CreaStatusitemOA builds the item, its
// pictures and its menu afresh each time; the application holds the item.

#include <QAction>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QMenu;

namespace platform {
class StatusItem;
}

// The item's own handlers and what it owns besides the platform's item: its menu and
// its two pictures. A child of the platform's item, so it goes when the item goes.
class MyCocoaStatusItemMBS : public QObject {
  Q_OBJECT
 public:
  explicit MyCocoaStatusItemMBS(platform::StatusItem& item);
  ~MyCocoaStatusItemMBS() override;

  void Event_Action();
  void Event_DoubleAction();
  void run();

  QMenu* menu() const { return menu_.get(); }
  // The title picture and the one shown while the menu is open (the desktop's tray
  // shows only the first).
  QImage image;
  QImage alternateImage;

  // The message box of a double click; tests put their own in its place.
  std::function<void(const QString& text)> ShowMessage;

 private:
  std::unique_ptr<QMenu> menu_;
};

// One entry of the status-bar menu: a command with its number (`tag`), or a separator.
class MyCocoaMenuItemMBS : public QAction {
  Q_OBJECT
 public:
  explicit MyCocoaMenuItemMBS(QObject* parent);

  int tag = 0;
  void Event_Action();
};

// Builds the status-bar item and its menu into `item`, replacing the item built before;
// the item is disabled when neither keyboard window shows.
void CreaStatusitemOA(std::unique_ptr<platform::StatusItem>& item);

// The status-bar menu's command number `tag`, chosen from `entry`. Tag 3 and unknown
// numbers do nothing; while kiosk mode is on only tag 12 (kiosk mode on/off) runs.
void runStatusMenuCommand(int tag, MyCocoaMenuItemMBS& entry);

// The item's pictures: the letters "OA" in black (white while highlighted) on an almost
// transparent ground, (w + 6) x 21 pixels where w is the width of "OA" in the system
// font at 14 pixels.
QImage statusItemPicture(bool highlighted);
