/*
 * Runs the window in which groups of labels are browsed and one is chosen for the keyboard.
 * Selecting a group row stores that group's folder in labels::CartellaEtichette() and refills the
 * label list from it; clicking a label row reads its text from the same folder into the preview.
 * The buttons check the selection or set ModificaGruppo or ModificaLabel, then open a dialog that
 * reads those flags and the selected rows on its own. Opening switches the keyboard's mini timers
 * off and closing switches them on again, so the two events must stay paired.
 */
#include "labels/FinestraLabel.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVariantAnimation>
#include <algorithm>

#include "framework/BevelButton.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/ScrollFit.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "labels/LabelDialogs.h"
#include "labels/LabelsKey.h"
#include "labels/LabelsStore.h"

namespace labels {

namespace {

constexpr int kFadeMs = 120;

// The keyboard window's self-minimizing timers, when the keyboard exists and the
// self-minimizing keyboard is on.
void enableMiniTimers(bool enabled) {
  // Looks only for a keyboard window that exists already: closing the Labels window while the
  // program quits must not build a new one. Without one, or with EffettoScomparsa off, the timers
  // stay as they are.
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  if (!keyboard || !keyboard->settings.EffettoScomparsa) return;
  for (Timer* timer : {keyboard->TimerAperturaKeyboard, keyboard->TimerChiusuraKeyboard})
    if (timer) timer->setEnabled(enabled);
}

void enableStatusItem(bool enabled) {
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing())
    keyboard->host().setTrayMenuEnabled(enabled);
}

// Sizes the font in pixels, the unit of the fixed setGeometry() rectangles below, so that text and
// boxes keep their proportion whatever point size the widget inherited.
QFont pixelFont(const QWidget* widget, int pixels, bool bold = false) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

void fadeWindow(QWidget& window, bool in) {
  QVariantAnimation fade;
  fade.setDuration(kFadeMs);
  // A fade out starts from the present opacity, so a window at 0.6 goes from 0.6 to 0 without
  // first jumping to 1.
  fade.setStartValue(in ? 0.0 : window.windowOpacity());
  fade.setEndValue(in ? 1.0 : 0.0);
  // The event loop below can run code that destroys the window, so it is reached through a
  // QPointer and tested before each use.
  QPointer<QWidget> target(&window);
  QObject::connect(&fade, &QVariantAnimation::valueChanged, [target](const QVariant& value) {
    if (target) target->setWindowOpacity(value.toDouble());
  });
  if (in) {
    // Made transparent before show(), otherwise the window would flash at its full opacity before
    // the first step.
    window.setWindowOpacity(0.0);
    window.show();
  }
  QEventLoop loop;
  QObject::connect(&fade, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
  fade.start();
  // Blocks the caller for about kFadeMs while timers and painting go on. Mouse and key events are
  // held back until the loop ends, so a second click cannot start another command in the middle of
  // a fade.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (target) target->setWindowOpacity(in ? 1.0 : 0.0);
}

void placeClearOfKeyboard(QWidget& window, const QWidget* over) {
  // The screen of `over` is preferred. With no screen at all the window is neither moved nor
  // passed to keepPlaced().
  const QScreen* screen = over && over->screen() ? over->screen() : keyboardScreen();
  if (!screen) return;
  // Centred over `over` (or the keyboard's screen), then kept by the placement rule.
  const QRect base = over ? over->frameGeometry() : screen->availableGeometry();
  // Before the first show the frame geometry may not include the title bar yet, so the larger of
  // the two sizes is taken in each direction.
  QRect wanted(QPoint(0, 0), window.frameGeometry().size().expandedTo(window.size()));
  // With no `over` and an available area of 1920 by 1040 at 0,0, the centre is 959,519, and a
  // window of 624 by 500 gets its top left corner at 648,270.
  wanted.moveCenter(base.center());
  window.move(wanted.topLeft());
  keepPlaced(window);
}

bool noGroup(const QString& name) {
  // The name is compared without regard to case, so "None" and "NONE" count as no group too, and a
  // real group of that name cannot be the chosen one.
  return name.isEmpty() || name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ||
         !isValidName(name);
}

}  // namespace labels

FinestraLabel::FinestraLabel() {
  setObjectName(QStringLiteral("FinestraLabel"));
  // A document window without title-bar buttons: OK is the only way out.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setTitle(QStringLiteral("Labels"));
  setSize(624, 500);
  setResizable(false);
  setMinimumSize(624, 500);
  setMaximumSize(624, 500);

  const auto list = [this](const char* name, int left) {
    auto* box = new QListWidget(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(left, 35, 240, 233);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setDragEnabled(false);
    // Rows keep the order in which the store lists them.
    box->setSortingEnabled(false);
    box->setFont(labels::pixelFont(box, 12));
    return box;
  };
  ListBox1 = list("ListBox1", 322);

  EditField1 = new QTextEdit(this);
  EditField1->setObjectName(QStringLiteral("EditField1"));
  EditField1->setGeometry(20, 309, 584, 130);
  EditField1->setReadOnly(true);
  EditField1->setAcceptRichText(false);
  EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  EditField1->setFont(labels::pixelFont(EditField1, 12));
  EditField1->setStyleSheet(QStringLiteral("QTextEdit { color: black; background: white; }"));

  PushButton1 = new QPushButton(QStringLiteral("OK"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setGeometry(535, 460, 69, 20);
  PushButton1->setDefault(true);
  PushButton1->setFont(labels::pixelFont(PushButton1, 12));

  const auto bevel = [this](const char* name, const char* caption, const char* tag, int left,
                            int top) {
    auto* button = new BevelButton(this);
    button->setObjectName(QLatin1String(name));
    button->setCaption(QLatin1String(caption));
    button->setHelpTag(QLatin1String(tag));
    button->setTextSize(18);
    button->setBold(true);
    button->setBevel(0);
    button->setGeometry(left, top, 30, 30);
    // Without focus of their own, these buttons leave the keyboard focus in the list or field that
    // had it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  };
  BevelButton1 = bevel("BevelButton1", "+", "Add Group", 20, 78);
  BevelButton2 = bevel("BevelButton2", "-", "Remove Group", 20, 118);
  BevelButton3 = bevel("BevelButton3", "/", "Modify Group", 20, 158);
  ListBox2 = list("ListBox2", 62);

  const auto label = [this](const char* name, const char* text, QRect place, Qt::Alignment align,
                            bool bold = false) {
    auto* l = new QLabel(QLatin1String(text), this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFont(labels::pixelFont(l, 12, bold));
    return l;
  };
  StaticText4 = label("StaticText4", "Groups selected:", {62, 9, 101, 20}, Qt::AlignRight);
  StaticText5 = label("StaticText5", "Label title", {400, 9, 77, 20}, Qt::AlignHCenter);
  BevelButton4 = bevel("BevelButton4", "+", "Add Label", 574, 78);
  BevelButton5 = bevel("BevelButton5", "-", "Remove Label", 574, 118);
  BevelButton6 = bevel("BevelButton6", "/", "Modify Label", 574, 160);
  StaticText1 = label("StaticText1", "none", {169, 9, 133, 20}, Qt::AlignLeft, true);
  StaticText2 = label("StaticText2", "Label text", {261, 281, 100, 20}, Qt::AlignHCenter);

  // The chain is needed because ListBox2 is created after the OK button; Tab goes from the labels
  // to the text, to OK and then to the groups.
  setTabOrder(ListBox1, EditField1);
  setTabOrder(EditField1, PushButton1);
  setTabOrder(PushButton1, ListBox2);

  // Clicking a row that is selected already changes no selection, so the preview hangs on the
  // click and not on itemSelectionChanged; a repeated click reads the label again.
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QPoint at = ListBox1->mapFromGlobal(QCursor::pos());
    ListBox1_CellClick(ListBox1->row(item), 0, at.x(), at.y());
  });
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &FinestraLabel::ListBox1_Change);
  connect(ListBox2, &QListWidget::itemSelectionChanged, this, &FinestraLabel::ListBox2_Change);
  connect(PushButton1, &QPushButton::clicked, this, &FinestraLabel::PushButton1_Action);
  BevelButton1->Action = [this] { BevelButton1_Action(); };
  BevelButton2->Action = [this] { BevelButton2_Action(); };
  BevelButton3->Action = [this] { BevelButton3_Action(); };
  BevelButton4->Action = [this] { BevelButton4_Action(); };
  BevelButton5->Action = [this] { BevelButton5_Action(); };
  BevelButton6->Action = [this] { BevelButton6_Action(); };
  // On a screen lower than the window its lists and fields scroll; OK, the only way
  // out, stays in view.
  ScrollFit::attach(*this, {PushButton1});
}

FinestraLabel::~FinestraLabel() = default;

FinestraLabel& FinestraLabel::get() { return SingleInstance<FinestraLabel>::get(); }
FinestraLabel* FinestraLabel::existing() { return SingleInstance<FinestraLabel>::existing(); }

void FinestraLabel::OpenFromMenu() {
  labels::enableStatusItem(false);
  FinestraLabel& window = get();
  // get() has shown and opened the window by now, so the fade sets its opacity back to 0 and
  // raises it from there. A window that was open before fades in again in the same way.
  labels::fadeWindow(window, true);
  window.Show();
}

void FinestraLabel::OpenFromStatusItem() {
  FinestraLabel& window = get();
  labels::fadeWindow(window, true);
  window.Show();
  labels::enableStatusItem(false);
}

void FinestraLabel::OpenFromKey() { get().Show(); }

void FinestraLabel::Event_Open() {
  // Visible from its creation, where it leaves the keyboard uncovered.
  labels::placeClearOfKeyboard(*this, nullptr);
  Show();
  const labels::LabelsStore store = labels::LabelsStore::current();
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  // Comes before the name is written below, because fillGroups() ends with no row selected and
  // ListBox2_Change() then sets StaticText1 to "none".
  fillGroups(store.listGroups());
  StaticText1->setText(keyboard.settings.GruppoSel.isEmpty() ? QStringLiteral("none")
                                                             : keyboard.settings.GruppoSel);
  // Selecting the row runs ListBox2_Change(), which loads the labels and rewrites the name as the
  // row spells it: a setting of "work" and a row "Work" end up showing "Work".
  if (!labels::noGroup(keyboard.settings.GruppoSel))
    selectRowNamed(ListBox2, keyboard.settings.GruppoSel);
  labels::enableMiniTimers(false);
  keyboard.input().PortaInPrimoPiano();
}

void FinestraLabel::Event_Close() {
  // However the window goes (OK, the window system, quitting), the keyboard gets its
  // status-bar item and its self-minimizing timers back.
  labels::enableStatusItem(true);
  labels::enableMiniTimers(true);
}

void FinestraLabel::keyPressEvent(QKeyEvent* event) {
  // OK is the default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // click() takes the same path as the mouse, and does nothing while the button is disabled.
    // Key_Enter is the key of the number pad.
    PushButton1->click();
    return;
  }
  Window::keyPressEvent(event);
}

QString FinestraLabel::selectedText(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FinestraLabel::selectRowNamed(QListWidget* list, const QString& name) {
  QListWidgetItem* found = nullptr;
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    if (item->text() == name) {
      found = item;
      break;
    }
    // The search goes on after a match that differs in case, since an exact one may follow. With
    // rows "WORK" and "Work", the name "WORK" stops at the first, while "work" ends on the last.
    // With no match the selection is left alone.
    if (item->text().compare(name, Qt::CaseInsensitive) == 0) found = item;
  }
  if (found) list->setCurrentItem(found, QItemSelectionModel::ClearAndSelect);
}

void FinestraLabel::fillGroups(const QStringList& names) {
  ListBox2->clear();
  ListBox2->addItems(names);
  // Called directly because refilling a list that had no selection emits no selection signal. New
  // rows start unselected, so this empties the label list and the preview as well; a caller that
  // wants a group selected must do it afterwards.
  ListBox2_Change();
}

void FinestraLabel::fillLabels(const QStringList& titles) {
  ListBox1->clear();
  ListBox1->addItems(titles);
  ListBox1_Change();
}

bool FinestraLabel::ListBox1_CellClick(int row, int, int, int) {
  // The row may be out of range, in which case item() gives null and the preview keeps its text.
  // The other arguments play no part.
  const QListWidgetItem* item = ListBox1->item(row);
  if (!item) return false;
  const QString text =
      labels::LabelsStore::current().readLabel(labels::CartellaEtichette(), item->text());
  EditField1->setPlainText(labels::editableText(text));
  return false;
}

void FinestraLabel::ListBox1_Change() {
  // Only an empty selection clears the preview. Moving the selection with the arrow keys leaves
  // the last clicked text in place until another click.
  if (ListBox1->selectedItems().isEmpty()) EditField1->clear();
}

void FinestraLabel::ListBox2_Change() {
  if (ListBox2->selectedItems().isEmpty()) {
    // CartellaEtichette() still holds the folder of the last group here. The label buttons do not
    // get to use it, since they refuse when no group or no label is selected.
    ListBox1->clear();
    ListBox1_Change();
    StaticText1->setText(QStringLiteral("none"));
    return;
  }
  const QString group = selectedText(ListBox2);
  const labels::LabelsStore store = labels::LabelsStore::current();
  // This is the one place in the window that sets the shared folder. It must precede fillLabels(),
  // and the label dialogs write to and delete from whatever it holds.
  labels::CartellaEtichette() = store.groupFolder(group);
  StaticText1->setText(group);
  fillLabels(store.listLabels(labels::CartellaEtichette()));
}

void FinestraLabel::PushButton1_Action() {
  labels::enableStatusItem(true);
  // With no row selected this stores an empty string, which noGroup() reads as no group.
  SingleInstance<Finestra1>::get().settings.GruppoSel = selectedText(ListBox2);
  // The fade has to finish before Close(), while the window is still there to be drawn.
  labels::fadeWindow(*this, false);
  Close();
}

void FinestraLabel::refuseWith(const QString& message) { labels::warn(this, message); }

void FinestraLabel::BevelButton1_Action() {
  // Reset before the dialog is built, since its constructor reads the flag to decide whether to
  // fill in the selected group's name.
  ModificaGruppo = false;
  FinestraNuovoGruppo::get(this);
}

void FinestraLabel::BevelButton2_Action() {
  if (ListBox2->selectedItems().isEmpty()) {
    refuseWith(QStringLiteral("You have not selected the group you want to cancel!"));
    return;
  }
  beep();
  // Nothing is deleted here. The confirmation looks up the selected row itself when its OK is
  // pressed.
  AvvisoCancellazioneGruppo::get(this);
}

void FinestraLabel::BevelButton3_Action() {
  if (ListBox2->selectedItems().isEmpty()) {
    refuseWith(QStringLiteral("You have not selected the group you want to modify!"));
    return;
  }
  // The flag must be set before get(), because the dialog's constructor copies the selected name
  // only when it is true. The title is changed after get(), as the constructor sets "Add Group".
  ModificaGruppo = true;
  FinestraNuovoGruppo& dialog = FinestraNuovoGruppo::get(this);
  dialog.setWindowTitle(QStringLiteral("Modify Group"));
}

void FinestraLabel::BevelButton4_Action() {
  // An empty list has no selected row either, so this test comes first to give the more exact
  // message.
  if (ListBox2->count() == 0) {
    refuseWith(QStringLiteral("You can create a label only after creating a group!"));
    return;
  }
  if (ListBox2->selectedItems().isEmpty()) {
    refuseWith(QStringLiteral("You can create a label only after selecting a group!"));
    return;
  }
  // A new label goes into CartellaEtichette(), which the selection checked above has pointed at
  // the right group.
  ModificaLabel = false;
  FinestraNuovaLabel::get(this);
}

void FinestraLabel::BevelButton5_Action() {
  if (ListBox1->selectedItems().isEmpty()) {
    refuseWith(QStringLiteral("You have not selected the label you want to cancel!"));
    return;
  }
  beep();
  AvvisoCancellazioneLabel::get(this);
}

void FinestraLabel::BevelButton6_Action() {
  if (ListBox1->selectedItems().isEmpty()) {
    refuseWith(QStringLiteral("You have not selected the label you want to modify!"));
    return;
  }
  // Same order as for groups: the flag before the dialog is built, the title after it.
  ModificaLabel = true;
  FinestraNuovaLabel& dialog = FinestraNuovaLabel::get(this);
  dialog.setWindowTitle(QStringLiteral("Modify Label"));
}
