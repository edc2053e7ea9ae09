#include "app/App.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <utility>

#include "dashboard/DashKey.h"
#include "dialogs/AvvisoQuit.h"
#include "dialogs/RegistraModifiche.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/KioskMode.h"
#include "kiosk/Password.h"
#include "labels/LabelDialogs.h"
#include "labels/LabelsKey.h"
#include "menus/KeyboardMenu.h"
#include "menus/MenuBarModel.h"
#include "menus/NotesOpening.h"
#include "menus/StatusItem.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"

namespace {

// SIGTERM, SIGINT and SIGHUP only write a byte into this pair; the event loop reads it and takes
// the ordinary quit path, where nothing is async-signal-unsafe. Non-blocking, so a burst
// of signals can never block the handler.
int signalPipe[2] = {-1, -1};
// The application object that App() returns, from its start() on.
app* registered = nullptr;
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
// However the quit goes, the program ends this long after the system asked at the latest.
constexpr int kQuitDeadlineMs = 800;
// And should even that last resort never run (the event loop no longer turning, a
// library's clean-up at exit waiting forever), the process ends this long after the
// system asked, from a thread of its own: with status 0 when everything of ours was
// written and closed by then, else 1 (a preferences file is replaced whole or not at all).
constexpr int kQuitWatchdogMs = 2500;
std::atomic<bool> everythingClosed{false};

void startQuitWatchdog() {
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(kQuitWatchdogMs));
    static const char message[] = "Orvanta: the quit did not finish in time; the program ends.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(everythingClosed ? 0 : 1);
  }).detach();
}

void onUnixSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

void check(const char* name, bool on) {
  if (MenuItem* item = App().menuBar().item(QString::fromLatin1(name))) item->setChecked(on);
}

// Runs some work once, just after a window is first exposed (so after its first paint), or
// after a second if it never is: work that the window does not need waits until the window
// is on screen and drawn.
class AfterFirstExpose final : public QObject {
 public:
  AfterFirstExpose(QWindow& window, QObject* owner, std::function<void()> work)
      : QObject(owner), work_(std::move(work)) {
    window.installEventFilter(this);
    QTimer::singleShot(1000, this, &AfterFirstExpose::run);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QTimer::singleShot(0, this, &AfterFirstExpose::run);
    return false;
  }

 private:
  void run() {
    if (!work_) return;
    const std::function<void()> work = std::exchange(work_, {});
    deleteLater();
    work();
  }

  std::function<void()> work_;
};

}  // namespace

app::app() = default;

app& App() {
  Q_ASSERT(registered);
  return *registered;
}

void app::confirmQuit(bool closeBox) {
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  if (!keyboard) return;
  if (closeBox) {
    AvvisoCancelClose confirmation(*keyboard);
    keyboard->quitFlow().showModal(confirmation);
  } else {
    AvvisoQuit confirmation(*keyboard);
    keyboard->quitFlow().showModal(confirmation);
  }
}

QString app::askToSaveNotes() {
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  if (!keyboard) return {};
  keyboard->quitFlow().showModal(RegistraModifiche::get(keyboard));
  // A prompt closed from outside counts as no answer.
  const RegistraModifiche* prompt = RegistraModifiche::existing();
  return prompt ? prompt->PulsantePremuto : QString();
}

void app::closeSavePrompt() { RegistraModifiche::closeOpen(); }

void app::quitSoon() {
  QTimer::singleShot(0, this, [this] { requestQuit(); });
}

void app::inform(const QString& text) {
  auto* box =
      new QMessageBox(QMessageBox::Information, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  messages_.append(box);
  keepPlaced(*box);
  box->show();
}

void app::closeMessages() {
  for (const QPointer<QWidget>& message : std::as_const(messages_)) delete message.data();
  messages_.clear();
}

void app::setTrayMenuEnabled(bool enabled) {
  if (MenuTastiera) MenuTastiera->setEnabled(enabled);
}

void app::removeTrayItem() {
  if (MenuTastiera && !MenuTastiera->isClosed()) MenuTastiera->close();
}

app::~app() {
  SingleInstance<Finestra1>::setBuilder({});
  closeMessages();
  if (registered == this) registered = nullptr;
  if (signalNotifier_) {
    for (const int signal : kQuitSignals) std::signal(signal, SIG_DFL);
    signalNotifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
  }
}

void app::start() {
  menuBar_ = std::make_unique<MenuBar>();
  buildMenuBar(*menuBar_);
  registered = this;
  bindMenuHandlers(*menuBar_);
  // Every keyboard window is built for this program and connected before it opens.
  SingleInstance<Finestra1>::setBuilder([this] {
    auto* keyboard = new Finestra1(*this);
    connectKeyboard(*keyboard);
    return keyboard;
  });

  if (signalPipe[0] < 0 &&
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) == 0) {
    signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(signalNotifier_.get(), &QSocketNotifier::activated, this, &app::onSignal);
    struct sigaction action = {};
    action.sa_handler = onUnixSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
  }
  // The session's end takes the same way out. The session manager may end the process
  // soon after this request returns, so what must be kept is written before that.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
      beginSystemQuit();
      if (Finestra1* keyboard = SingleInstance<Finestra1>::existing()) {
        keyboard->notes().SaveNotesOnQuit();
        if (!gaveWay_) keyboard->RegistraPref();
      }
    });
  }
}

void app::onSignal() {
  // However many signals came, one pass; the pipe is non-blocking.
  char bytes[64];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  beginSystemQuit();
}

void app::beginSystemQuit() {
  if (!shutdown_) {
    shutdown_ = true;
    // The last resort: whatever still waits then, the program ends with its data kept.
    QTimer::singleShot(kQuitDeadlineMs, this, &app::forceQuit);
    if (watchdog_) startQuitWatchdog();
  }
  dismissOpenDialogs();
  // Queued: the waits that were just ended unwind first, so the quit runs with no
  // question of the close handler still on the stack.
  QTimer::singleShot(0, this, &app::continueSystemQuit);
}

void app::continueSystemQuit() {
  if (ModalGuard::active()) {
    dismissOpenDialogs();
    QTimer::singleShot(10, this, &app::continueSystemQuit);
    return;
  }
  // A quit already under way and not waiting for anybody is ending the event loop.
  if (quitting_) return;
  requestQuit(true);
}

void app::forceQuit() {
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing()) {
    keyboard->notes().SaveNotesOnQuit();
    if (!gaveWay_) keyboard->RegistraPref();
  }
  Chiudi = true;  // the close handlers let everything close now
  QCoreApplication::exit(0);
}

void app::giveWay() {
  if (gaveWay_) return;
  gaveWay_ = true;
  shutdown_ = true;  // nobody is asked anything from now on
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing())
    keyboard->notes().SaveNotesOnQuit();
  // A label being written is kept for the next start, as on a signal.
  dismissOpenDialogs();
  QTimer::singleShot(0, this, &app::endGivenWay);
}

void app::endGivenWay() {
  // The waits that were just ended unwind first.
  if (ModalGuard::active()) {
    dismissOpenDialogs();
    QTimer::singleShot(10, this, &app::endGivenWay);
    return;
  }
  Chiudi = true;  // the close handlers let everything close now
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows)
    if (window->isVisible()) window->hide();
  QCoreApplication::exit(0);
}

bool app::showKeyboard() {
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  if (!keyboard || quitting_ || shutdown_) return false;
  if (Finestra2* mini = SingleInstance<Finestra2>::existing(); mini && mini->Visible()) {
    mini->Hide();
    keyboard->miniLink().setFinestraMINI(false);
  }
  keyboard->Show();
  keyboard->raise();
  return true;
}

void app::Event_Open() {
  check("StileNormale", true);
  check("Dimensionepunti14", true);
  check("AspettoTastieraestesa", true);

  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  if (!keyboard.settings.EffettoScomparsa) keyboard.Show();
  QWindow* shown = keyboard.isVisible() ? keyboard.windowHandle() : nullptr;
  if (!shown) {
    finishOpen();
    return;
  }
  // Qt holds the map request until the event loop runs: send it now, so that the window
  // manager puts the keyboard on screen while the rest of the open event waits for that.
  platform::Platform::instance().effects().flush();
  new AfterFirstExpose(*shown, this, [this] { finishOpen(); });
}

void app::finishOpen() {
  // Font submenu: the designed item carries the first installed font, and one further
  // item per font follows it, in the order of the font list.
  fillFontMenu(*menuBar_, QFontDatabase::families());
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing()) {
    if (keyboard->settings.StatusItemOA) CreaStatusitemOA();
    keyboard->input().PrepareFeedback();
  }
  openFinished_ = true;
}

void app::Event_Close() {
  if (!MenuTastiera) return;
  MenuTastiera->close();
  platform::Platform::instance().system().delay(200);
}

void app::CreaStatusitemOA() { ::CreaStatusitemOA(MenuTastiera); }

void app::connectKeyboard(Finestra1& keyboard) {
  // Each subsystem's part of the window is a child of the window and goes with it.
  auto* kioskLock = new KioskLock(keyboard, &connectMenuButton);
  connect(&keyboard, &Finestra1::kioskModeEntryRequested, kioskLock, &KioskLock::AttivaKioskMode);
  connect(&keyboard, &Finestra1::kioskPasswordFileRequested, this, &kiosk::ApriPasswordKioskMode);

  auto* dashKey = new DashKey(keyboard);
  connect(&keyboard, &Finestra1::dashboardRequested, dashKey, &DashKey::TastoDashboard_Action);
  connect(&keyboard, &Finestra1::dashboardCloseForQuitRequested, dashKey,
          &DashKey::CloseDashboardForQuit);

  auto* labelsKey = new LabelsKey(keyboard);
  connect(&keyboard, &Finestra1::labelsMenuRequested, labelsKey, &LabelsKey::TastoLabel_MouseDown);
  connect(&keyboard, &Finestra1::labelChosen, labelsKey, &LabelsKey::TastoLabel_Action);
  connect(&keyboard, &Finestra1::recoveredLabelDraftsToTell, this, [this] {
    if (const QString drafts = labels::recoveredDrafts(); !drafts.isEmpty()) inform(drafts);
  });

  auto* preferencesKey = new PreferencesKey(keyboard);
  connect(&keyboard, &Finestra1::preferencesRequested, preferencesKey,
          &PreferencesKey::TastoPREF_Action);
  connect(&keyboard, &Finestra1::preferencesDwellElapsed, preferencesKey,
          &PreferencesKey::TimerAutoClickPreferenze_Action);

  new NotesOpening(keyboard);
}

bool app::requestQuit(bool bySystem) {
  // A keyboard giving way ends by its own path, which writes no settings.
  if (quitting_ || gaveWay_) return true;
  quitting_ = true;
  systemQuit_ = bySystem;
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing()) {
    if (!keyboard->closeForQuit()) {
      quitting_ = systemQuit_ = false;
      return false;
    }
  }
  // The keyboard has settled the quit. A dialog still open takes its way-out answer, as
  // on a signal: the label being written is kept for the next start, not dropped.
  dismissOpenDialogs();
  // Qt's quit first asks every visible window to close, and our windows refuse a close
  // they did not ask for themselves (the Preferences and Labels windows, the label
  // dialogs), which would cancel the quit and leave the program running without its
  // keyboard: the other windows go with the keyboard.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows)
    if (window->isVisible()) window->hide();
  QCoreApplication::quit();
  return true;
}

void app::teardown() {
  closeMessages();
  // A window closed on the way out destroys itself later; do that now, and destroy the
  // windows that are still open, while the QApplication exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SingleInstance<Preferenze>::destroy();
  SingleInstance<Password>::destroy();
  SingleInstance<Finestra1>::destroy();
  SingleInstance<Finestra2>::destroy();
  // Nothing we latched or locked stays held for the system after the program ends.
  if (platform::Platform::hasInstance()) platform::Platform::instance().keys().releaseAll();
  everythingClosed = true;
}
