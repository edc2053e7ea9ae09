#include "keyboard/window/Finestra1.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "framework/Files.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/FinestraSafeMode2.h"
#include "keyboard/behaviour/ScreenKeeping.h"
#include "keyboard/behaviour/WindowBehaviour.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/window/Finestra2.h"
#include "keyboard/window/PreferencesFile.h"
#include "keyboard/window/TitleBarEvents.h"

// The layout's toolbar toggle reaches the title strip's behaviour and the key click
// through the window, as both are built after the layout.
struct LayoutToolbarToggle final : ToolbarToggleWindow {
  explicit LayoutToolbarToggle(Finestra1& window) : w(window) {}
  bool rolledUp() const override { return w.titleBar().FinestraCOLLASSATA(); }
  void rollDown() override { w.titleBar().RollDownWindow(); }
  void click() override { w.input().Suona(); }
  Finestra1& w;
};

Finestra1::Finestra1(KeyboardHost& host, QWidget* parent) : Window(parent), host_(host) {
  toolbarToggle_ = std::make_unique<LayoutToolbarToggle>(*this);
  keyLayout_ = std::make_unique<KeyLayout>(*this, settings, *this, host, *toolbarToggle_);
  notes_ = std::make_unique<NotesDocument>(*this, *this);
  input_ = std::make_unique<KeyInput>(*this, *this, settings, host_, *notes_,
                                      static_cast<KeyInputWindow&>(*this));
  behaviour_ = std::make_unique<WindowBehaviour>(WindowBehaviour::Given{.keyboard = *this,
                                                                        .controls = *this,
                                                                        .settings = settings,
                                                                        .host = host_,
                                                                        .sounds = input(),
                                                                        .layout = keyLayout(),
                                                                        .notes = notes(),
                                                                        .mini = *this,
                                                                        .place = *this,
                                                                        .quitSteps = *this});
  // The zoom badge plays this window's key click, and goes with the window.
  SingleInstance<FinestraSafeMode2>::setBuilder(
      [this] { return new FinestraSafeMode2(input(), *this); });
  Layout();
  CreateControls();
  input().FollowLayoutReports();
}

// The controls are children of the window and go with it; the settings are plain values.
Finestra1::~Finestra1() {
  SingleInstance<FinestraSafeMode2>::destroy();
  SingleInstance<FinestraSafeMode2>::setBuilder({});
}

void Finestra1::Event_Open() {
  // Reached through the accessor, as the rest of the program does: while this runs it
  // returns this very instance.
  Finestra1& self = SingleInstance<Finestra1>::get();
  Q_ASSERT(&self == this);

  windowkit::setHasToolbarButton(*this, true);
  if (WindowsEvents) WindowsEvents->Listen(this);
  focusRule().followFocus();
  quitFlow().ConnectCloseBox();

  versioneMacOSX_ = platform::Platform::instance().system().systemVersion();

  if (const QRect area = behaviour::availableArea(); !area.isNull()) {
    bordoGiu_ = area.y() + area.height();
    bordoDestro_ = area.x() + area.width();
  }

  // The labels store, created when nothing of that name exists; a failed creation is not
  // reported here and the sequence goes on.
  const QString folder = preferencesFolder();
  cartellaGruppi_ = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Gruppi"));
  if (!cartellaGruppi_.isEmpty() && !QFileInfo(cartellaGruppi_).exists() &&
      !QFileInfo(cartellaGruppi_).isSymLink())
    QDir().mkdir(cartellaGruppi_);

  // What interrupted writes of ours left behind goes first.
  removeStaleTemporaries(folder,
                         {prefs::fileName(), QStringLiteral("Recovered notes.list"),
                          QStringLiteral("Recovered labels.list"), QStringLiteral("Password")});
  const QString path = prefs::filePath();
  if (path.isEmpty()) {
    // Without a folder the keyboard still starts usable, and the user knows.
    SetDefaults();
    host_.inform(tr("Orvanta cannot use its preferences folder \"%1\". The keyboard starts "
                    "with its usual settings, and changes to them will not be kept.")
                     .arg(QDir::toNativeSeparators(preferencesFolderName())));
  } else if (const QFileInfo info(path); info.exists() || info.isSymLink()) {
    // A file that is there but cannot be used gives the defaults, so the keyboard is usable.
    QString error;
    if (!ReadPrefs(path, &error)) {
      SetDefaults();
      host_.inform(tr("Orvanta could not read its settings, and starts with its usual "
                      "settings.\n\n%1")
                       .arg(error));
    }
  } else {
    SetDefaults();
  }
  if (const QString recovered = NotesDocument::RecoveredNotes(); !recovered.isEmpty())
    host_.inform(recovered);
  emit recoveredLabelDraftsToTell();
  // The moved handlers of the two windows store positions as the windows move below; the
  // free mini window's position is the one that was read.
  const int fin2Top = settings.Fin2Top;
  const int fin2Left = settings.Fin2Left;

  if (settings.TrasparenzaAttiva) {
    fade().setNTrasparenza(settings.LivelloTrasparenza);
    platform::Platform::instance().effects().setTransparency(this, settings.LivelloTrasparenza);
  }

  if (settings.TastoZoomEnabled && self.TastoZoom) self.TastoZoom->setEnabled(true);

  AssignKeycodes();
  input().FollowCapsLock();

  Finestra2& mini = SingleInstance<Finestra2>::get();
  // The mini window as transparent as the Preferences window left it.
  if (settings.TrasparenzaFinRidotte)
    platform::Platform::instance().effects().setTransparency(
        &mini, behaviour::miniTransparency(settings.LivelloTrasparenzaFinRidotte));
  // Both stay on screen when a panel shows the desktop: the user types there too.
  platform::Platform::instance().effects().keepShownWithDesktop(this);
  platform::Platform::instance().effects().keepShownWithDesktop(&mini);
  mini.setTop(Top());
  mini.setLeft(Left());
  if (settings.EffettoScomparsa)
    mini.Show();
  else
    mini.Hide();

  if (settings.Fin2Libera) {
    setTop(PrefTopFree());
    setLeft(PrefLeftFree());
    mini.setTop(fin2Top);
    mini.setLeft(fin2Left);
  }

  screenKeeper().FitStoredWidth();
  BringOnScreen();

  if (settings.KioskMode) AttivaKioskMode();
}

QRect Finestra1::mainKeysRect() const {
  QRect keys;
  for (const bottone* key : {TastoTab, TastoLock, TastoShift1, TastoRet}) {
    if (key && key->isVisibleTo(this)) keys |= QRect(key->mapToGlobal(QPoint(0, 0)), key->size());
  }
  return keys;
}

void Finestra1::BringOnScreen() {
  const int strip = hasTitleStrip() ? 16 : 0;
  const QRect frame(Left(), Top() - strip, Width(), Height() + strip);
  // On the connected screen it stands on, or the one nearest to it.
  const QRect area = availableAreaAround(frame);
  if (area.isEmpty()) return;
  const QRect shown = frame.intersected(area);
  const bool usable = frame.top() >= area.top() && shown.width() >= Width() / 2 &&
                      shown.height() >= strip + Height() / 2;
  if (usable) return;
  // Inside, as far as it fits; a window larger than the area keeps its top-left corner in.
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  setLeft(left);
  setTop(top + strip);
}

bool Finestra1::RegistraPref(QString* error) { return prefs::write(*this, error); }

QStringList Finestra1::LinesPref() const { return prefs::linesFor(*this); }

bool Finestra1::ReadPrefs(const QString& path, QString* error) {
  return prefs::read(*this, path, error);
}

void Finestra1::ApplyPrefs(const QStringList& lines) { prefs::apply(*this, lines); }

void Finestra1::SetDefaults() { prefs::applyFirstStart(*this); }
