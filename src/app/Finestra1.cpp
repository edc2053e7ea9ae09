#include "app/Finestra1.h"

#include <QDir>
#include <QFileInfo>

#include "app/App.h"
#include "app/Finestra2.h"
#include "app/Preferences.h"
#include "app/WindowKit.h"
#include "framework/Files.h"
#include "framework/SingleInstance.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/TitleBarEvents.h"

Finestra1::Finestra1(QWidget* parent) : Window(parent) {
  Layout();
  CreateControls();
}

// The controls are children of the window and go with it; the settings are plain values.
Finestra1::~Finestra1() = default;

void Finestra1::Event_Open() {
  // Reached through the accessor, as the rest of the program does: while this runs it
  // returns this very instance.
  Finestra1& self = SingleInstance<Finestra1>::get();
  Q_ASSERT(&self == this);

  windowkit::setHasToolbarButton(*this, true);
  if (WindowsEvents) WindowsEvents->Listen(this);
  CollegaBoxChiusura();

  VersioneMacOSX = platform::Platform::instance().system().systemVersion();

  if (const QRect area = behaviour::availableArea(); !area.isNull()) {
    BordoGiù = area.y() + area.height();
    BordoDestro = area.x() + area.width();
  }

  // The labels store, created when nothing of that name exists; a failed creation is not
  // reported here and the sequence goes on.
  const QString folder = preferencesFolder();
  App().CartellaGruppi =
      folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Gruppi"));
  if (!App().CartellaGruppi.isEmpty() && !QFileInfo(App().CartellaGruppi).exists() &&
      !QFileInfo(App().CartellaGruppi).isSymLink())
    QDir().mkdir(App().CartellaGruppi);

  // X11 needs no per-window set-up for transparency; the handle only marks that it is done.
  p = 1;
  TempoMenuContestuali = 5;

  const QString path = prefs::filePath();
  if (!path.isEmpty()) {
    // A file that is there but cannot be read gives the defaults, so the keyboard is usable.
    if (!QFileInfo::exists(path) || !LeggiPref(path)) ImpostaDefault();
  }
  // The moved handlers of the two windows store positions as the windows move below; the
  // free mini window's position is the one that was read.
  const int fin2Top = Fin2Top;
  const int fin2Left = Fin2Left;

  if (TrasparenzaAttiva == QLatin1String("acceso")) {
    NTrasparenza = LivelloTrasparenza;
    platform::Platform::instance().effects().setTransparency(this, LivelloTrasparenza);
  }

  if (TastoZoomEnabled == QLatin1String("acceso") && self.TastoZoom)
    self.TastoZoom->setEnabled(true);

  AssegnaKeycode();

  Finestra2& mini = SingleInstance<Finestra2>::get();
  mini.setTop(Top());
  mini.setLeft(Left());
  if (EffettoScomparsa == QLatin1String("acceso"))
    mini.Show();
  else
    mini.Hide();

  if (Fin2Libera == QLatin1String("acceso")) {
    setTop(PrefTopLibera);
    setLeft(PrefLeftLibera);
    mini.setTop(fin2Top);
    mini.setLeft(fin2Left);
  }

  if (KioskMode == QLatin1String("acceso")) AttivaKioskMode();
}
