#include "menus/StatusItem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/Kiosk.h"
#include "labels/FinestraLabel.h"
#include "menus/MenuCommands.h"
#include "platform/Platform.h"
#include "preferences/Openers.h"

namespace {

constexpr char kHide[] = "Hide Orvanta";
constexpr char kShow[] = "Show Orvanta";
constexpr int kKioskTag = 12;

// The menu's entries in order; a null title is a separator.
struct Entry {
  const char* title;
  int tag;
};

const Entry kEntries[] = {
    {"Preferences...", 1},
    {nullptr, 0},
    {"Show/Hide Toolbar", 2},
    {nullptr, 0},
    {"Mini Layout", 4},
    {"Reduced Layout", 5},
    {"Standard Layout", 6},
    {"Extended Layout", 7},
    {nullptr, 0},
    {"Numeric Keypad", 8},
    {nullptr, 0},
    {"Show on Screen 1", 9},
    {"Show on Screen 2", 10},
    {nullptr, 0},
    {"Open Labels Window", 11},
    {nullptr, 0},
    {"Enable/Disable Kiosk", kKioskTag},
    {nullptr, 0},
    {kHide, 13},
    {nullptr, 0},
    {"Quit Orvanta", 14},
};

QFont titleFont() {
  QFont font = QGuiApplication::font();
  font.setPixelSize(14);
  return font;
}

// The picture the item shows, as `base` seen through `mask`: black in the mask is
// opaque, white transparent.
QImage throughMask(const QImage& base, const QImage& mask) {
  QImage out(base.size(), QImage::Format_ARGB32);
  for (int y = 0; y < base.height(); ++y) {
    for (int x = 0; x < base.width(); ++x) {
      const QRgb colour = base.pixel(x, y);
      const int alpha = 255 - qGray(mask.pixel(x, y));
      out.setPixel(x, y, qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
    }
  }
  return out;
}

// The "OA" picture drawn as the status bar's title: a grey ground with a rectangle
// behind the letters, black for the item, white for the highlighted item.
QImage groundPicture(int w, QColor letters) {
  QImage picture(w + 6, 21, QImage::Format_RGB32);
  picture.fill(QColor(0x77, 0x77, 0x77));
  QPainter painter(&picture);
  painter.fillRect(QRect(3, 3, w, 14), letters);
  return picture;
}

QImage maskPicture(int w) {
  QImage mask(w + 6, 21, QImage::Format_RGB32);
  mask.fill(QColor(242, 242, 242));
  QPainter painter(&mask);
  painter.setFont(titleFont());
  painter.setPen(Qt::black);
  painter.drawText(QPoint(3, 16), QStringLiteral("OA"));
  return mask;
}

int titleWidth() {
  // Measured as on a 32 x 32 picture: the text's advance in the title font.
  QImage measuring(32, 32, QImage::Format_RGB32);
  QPainter painter(&measuring);
  painter.setFont(titleFont());
  return painter.fontMetrics().horizontalAdvance(QStringLiteral("OA"));
}

bool visible(const Window* window) { return window && window->Visible(); }

void hideOrShowKeyboard(MyCocoaMenuItemMBS& entry) {
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  Finestra2& mini = SingleInstance<Finestra2>::get();
  const bool miniFree = keyboard.settings.Fin2Libera;
  if (entry.text() == QLatin1String(kHide)) {
    entry.setText(QString::fromLatin1(kShow));
    keyboard.Hide();
    mini.Hide();
    // The fade steps the hidden keyboard up to its transparency level meanwhile.
    if (keyboard.settings.TrasparenzaGraduale && keyboard.TimerTraspOFF)
      keyboard.TimerTraspOFF->setMode(2);
    if (keyboard.TimerChiusuraKeyboard) keyboard.TimerChiusuraKeyboard->setMode(0);
    if (!miniFree) {
      mini.setTop(keyboard.Top());
      mini.setLeft(keyboard.Left());
    } else {
      mini.setTop(keyboard.settings.Fin2Top == 0 ? 50 : keyboard.settings.Fin2Top);
      mini.setLeft(keyboard.settings.Fin2Left);
    }
    return;
  }
  entry.setText(QString::fromLatin1(kHide));
  if (!miniFree) {
    keyboard.setLeft(mini.Left());
    keyboard.setTop(mini.Top());
  }
  mini.Hide();
  keyboard.Show();
  if (keyboard.settings.EffettoScomparsa) {
    if (keyboard.TimerAperturaKeyboard) keyboard.TimerAperturaKeyboard->setMode(0);
    if (keyboard.TimerChiusuraKeyboard) keyboard.TimerChiusuraKeyboard->setMode(2);
  }
}

// The tray that showed the item went away: a keyboard hidden there comes back, as its
// "Show Orvanta" entry would bring it.
void showWhenTrayGoes(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    auto* entry = qobject_cast<MyCocoaMenuItemMBS*>(action);
    if (entry && entry->tag == 13 && entry->text() == QLatin1String(kShow)) {
      hideOrShowKeyboard(*entry);
      return;
    }
  }
}

}  // namespace

MyCocoaStatusItemMBS::MyCocoaStatusItemMBS(platform::StatusItem& item)
    : QObject(&item), menu_(std::make_unique<QMenu>()) {
  connect(&item, &platform::StatusItem::action, this, &MyCocoaStatusItemMBS::Event_Action);
  connect(&item, &platform::StatusItem::doubleAction, this,
          &MyCocoaStatusItemMBS::Event_DoubleAction);
  // The menu bar's state is brought up to date whenever one of the program's menus shows.
  connect(menu_.get(), &QMenu::aboutToShow, this, [] { appmenu::menu().runEnablePass(); });
  connect(&item, &platform::StatusItem::hostLost, this, [this] { showWhenTrayGoes(*menu_); });
}

MyCocoaStatusItemMBS::~MyCocoaStatusItemMBS() = default;

void MyCocoaStatusItemMBS::Event_Action() {
  qDebug("Statusitem.Action");
  run();
}

void MyCocoaStatusItemMBS::Event_DoubleAction() {
  qDebug("Statusitem.DoubleAction");
  const QString text = QStringLiteral("Double Click!");
  if (ShowMessage) {
    ShowMessage(text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
  runWindowModal(box);
}

void MyCocoaStatusItemMBS::run() {}

MyCocoaMenuItemMBS::MyCocoaMenuItemMBS(QObject* parent) : QAction(parent) {
  connect(this, &QAction::triggered, this, &MyCocoaMenuItemMBS::Event_Action);
}

void MyCocoaMenuItemMBS::Event_Action() { runStatusMenuCommand(tag, *this); }

void runStatusMenuCommand(int tag, MyCocoaMenuItemMBS& entry) {
  using appmenu::From;
  // The entries' enabled states are set when the menu is built; kiosk mode may have
  // come on since, so it is asked again here.
  if (tag != kKioskTag && appmenu::kioskOn()) {
    beep();
    return;
  }
  switch (tag) {
    case 1:
      preferenceswindow::OpenFromStatusItem();
      break;
    case 2:
      SingleInstance<Finestra1>::get().keyLayout().MostraNascondiToolbar();
      break;
    case 4:
      appmenu::applyStyle(KeyboardStyle::Minimal, From::StatusMenu);
      break;
    case 5:
      appmenu::applyStyle(KeyboardStyle::Reduced, From::StatusMenu);
      break;
    case 6:
      appmenu::applyStyle(KeyboardStyle::Standard, From::StatusMenu);
      break;
    case 7:
      appmenu::applyStyle(KeyboardStyle::Extended, From::StatusMenu);
      break;
    case 8:
      appmenu::applyStyle(KeyboardStyle::Keypad, From::StatusMenu);
      break;
    case 9:
      appmenu::showOnScreen(0);
      break;
    case 10:
      appmenu::showOnScreen(1);
      break;
    case 11:
      FinestraLabel::OpenFromStatusItem();
      break;
    case kKioskTag:
      kiosk::ToggleKioskMode();
      break;
    case 13:
      hideOrShowKeyboard(entry);
      break;
    case 14:
      appmenu::_FileQuit_Action();
      appmenu::quit();
      break;
    default:
      break;
  }
}

QImage statusItemPicture(bool highlighted) {
  const int w = titleWidth();
  return throughMask(groundPicture(w, highlighted ? Qt::white : Qt::black), maskPicture(w));
}

void CreaStatusitemOA(std::unique_ptr<platform::StatusItem>& item) {
  const qsizetype screens = QGuiApplication::screens().size();
  // The item built before (and its menu and entries) goes with its last reference, so
  // exactly one item stands in the status bar.
  item = platform::Platform::instance().statusBar().createItem();
  auto* status = new MyCocoaStatusItemMBS(*item);

  status->image = statusItemPicture(false);
  status->alternateImage = statusItemPicture(true);
  item->setImage(status->image);

  const bool kioskOff = !appmenu::kioskOn();
  QMenu* menu = status->menu();
  for (const Entry& row : kEntries) {
    auto* entry = new MyCocoaMenuItemMBS(menu);
    if (row.title) {
      entry->setText(QString::fromLatin1(row.title));
      entry->tag = row.tag;
      entry->setEnabled(row.tag == kKioskTag || (kioskOff && (row.tag != 10 || screens != 1)));
    } else {
      entry->setSeparator(true);
    }
    menu->addAction(entry);
  }
  item->setMenu(menu);

  if (!visible(SingleInstance<Finestra1>::existing()) &&
      !visible(SingleInstance<Finestra2>::existing()) && item)
    item->setEnabled(false);
}
