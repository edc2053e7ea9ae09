/*
 * Carries out what the Labels window's buttons ask for: adding, renaming and deleting groups and
 * labels, and telling why something was refused. Each dialog places and shows itself in its
 * constructor, so the opener carries on at once and the work is done later by the button handlers.
 * These look up the Labels window again, read its selected rows and Modifica flags, call the
 * store, and touch the window's lists only when the store's outcome allows it. LabelsDialog
 * supplies the common closing path: Close() takes effect once, hides the dialog, schedules its
 * deletion and hands the keys back to the window below.
 */
#include "labels/LabelDialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "dialogs/CautionIcon.h"
#include "framework/Modal.h"
#include "framework/Recovery.h"
#include "framework/SingleInstance.h"
#include "framework/SpellCheck.h"
#include "keyboard/window/Finestra1.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelsKey.h"
#include "labels/LabelsStore.h"
#include "platform/Platform.h"

namespace {

QFont pixelFont(const QWidget* widget, int pixels) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  return font;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* b = new QPushButton(QLatin1String(caption), parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(place);
  b->setFont(pixelFont(b, 12));
  // Return presses only a button made the default one.
  b->setAutoDefault(false);
  // A click leaves the caret in the field being typed (the on-screen keys go on typing
  // there after a refusal); Tab still reaches the button.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QLabel* text(QWidget* parent, const char* name, const QString& caption, QRect place, int pixels) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(place);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(pixelFont(l, pixels));
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  return l;
}

// The icon belongs to its parent and is deleted with it, so no pointer is kept.
void cautionIcon(QWidget* parent, int left, int top) {
  auto* icon = new CautionIcon(parent);
  icon->setObjectName(QStringLiteral("Canvas1"));
  icon->setGeometry(left, top, 46, 46);
  icon->setFocusPolicy(Qt::NoFocus);
}

// Title-bar buttons: none, or close box, minimize and maximize.
constexpr Qt::WindowFlags kNoButtons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kAllButtons =
    kNoButtons | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;

// Removes a row and leaves the list with nothing selected: a list of single selection
// would otherwise select the row that moves into its place, which nobody chose.
void removeRow(QListWidget* list, QListWidgetItem* item) {
  // Clearing the selection makes the list run its change handler while the row is still there, so
  // that handler sees an empty selection and not a neighbouring row.
  list->setCurrentItem(nullptr, QItemSelectionModel::Clear);
  // takeItem() hands ownership to the caller, so the item has to be deleted here. Pointers to it
  // are invalid afterwards.
  delete list->takeItem(list->row(item));
}

void giveFocus(QWidget* window) {
  QPointer<QWidget> target(window);
  // Activation waits for the next turn of the event loop, when the show or hide in progress is
  // over. The window is also the timer's context, so nothing runs if it is destroyed first, and
  // one hidden in the meantime is not activated.
  QTimer::singleShot(0, window, [target] {
    if (target && target->isVisible())
      platform::Platform::instance().effects().activate(target->window());
  });
}

}  // namespace

LabelsDialog::LabelsDialog(QWidget* over) : QDialog(over) {
  // This covers a close() by Qt. Close() only hides the dialog, so it asks for the deletion
  // itself.
  setAttribute(Qt::WA_DeleteOnClose);
  // Window-modal to the window it opens over; the keyboard window stays usable.
  setWindowModality(Qt::WindowModal);
  // Replaced by the group dialogs, which set kAllButtons in their own constructors before they are
  // shown.
  setWindowFlags(kNoButtons);
}

FinestraLabel* LabelsDialog::labelsWindow() const { return FinestraLabel::existing(); }

void LabelsDialog::Close() {
  // A second call, for instance from reject() after a button has already closed the dialog, must
  // not schedule another focus change.
  if (closing_) return;
  closing_ = true;
  QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
  hide();
  // The object lives on until control is back in the event loop, so a button handler may still
  // finish its work after calling Close().
  deleteLater();
  // The window it opened over takes the keys again.
  if (over && over->isVisible()) giveFocus(over);
}

void LabelsDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Escape with reject(). Taking the key here keeps a half-written label or
  // name from being lost by one key press.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void LabelsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can get further show events, such as when it is restored after being minimized; only
  // the first one asks for the keys.
  if (!shownOnce_) {
    shownOnce_ = true;
    // The dialog takes the keys, so that the on-screen keyboard types into it.
    giveFocus(this);
  }
}

void LabelsDialog::closeEvent(QCloseEvent* event) {
  // The window system's close asks reject(), which decides whether the dialog goes.
  if (!closing_) reject();
  if (closing_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void LabelsDialog::warn(const QString& message) { labels::warn(this, message); }

void LabelsDialog::refuseField(QLineEdit* field, const QString& message) {
  // The field is prepared before the warning opens, so once the warning is gone the refused name
  // is selected and typing replaces it.
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
  warn(message);
}

void labels::warn(QWidget* over, const QString& message) {
  beep();
  // The warning's constructor shows it with empty text, which is filled in before control returns
  // to the event loop. Nothing waits for the answer here, so a caller that must stop has to return
  // by itself.
  AvvisoLabel& warning = AvvisoLabel::get(over);
  warning.StaticText1->setText(message);
}

// ---- Add or modify label ----

FinestraNuovaLabel::FinestraNuovaLabel(QWidget* over) : LabelsDialog(over) {
  setObjectName(QStringLiteral("FinestraNuovaLabel"));
  setWindowTitle(QStringLiteral("Add Label"));
  setFixedSize(491, 368);

  StaticText1 = text(this, "StaticText1", QStringLiteral("Label title"), {195, 7, 100, 20}, 12);
  EditField1 = new QLineEdit(this);
  EditField1->setObjectName(QStringLiteral("EditField1"));
  EditField1->setGeometry(20, 33, 451, 22);
  EditField1->setFont(pixelFont(EditField1, 12));
  StaticText2 = text(this, "StaticText2", QStringLiteral("Label text"), {195, 71, 100, 20}, 12);
  EditField2 = new QPlainTextEdit(this);
  EditField2->setObjectName(QStringLiteral("EditField2"));
  EditField2->setGeometry(20, 103, 451, 203);
  EditField2->setFont(pixelFont(EditField2, 12));
  // Tab moves on to the next control, so it does not put a tab character into the label.
  EditField2->setTabChangesFocus(true);
  EditField2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  attachSpellChecking(EditField2);
  PushButton2 = button(this, "PushButton2", "Cancel", {321, 328, 69, 20});
  PushButton1 = button(this, "PushButton1", "OK", {402, 328, 69, 20});
  PushButton1->setDefault(true);
  setTabOrder(PushButton1, PushButton2);
  setTabOrder(PushButton2, EditField1);
  setTabOrder(EditField1, EditField2);

  connect(PushButton1, &QPushButton::clicked, this, &FinestraNuovaLabel::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, &FinestraNuovaLabel::PushButton2_Action);

  // Fills the fields before the two values below are recorded. In the other order every label
  // opened for modification would look edited and leave a draft behind.
  Event_Open();
  openedTitle_ = EditField1->text();
  // Read back from the field and not taken from the store, so that keepDraft() later compares two
  // texts that went through the same conversion by the editor.
  openedText_ = EditField2->toPlainText();
  // keepDraft() reads the fields, so it comes before Close() starts the removal of the dialog.
  shutdownAnswer_ = std::make_unique<ShutdownAnswer>(*this, [this] {
    keepDraft();
    Close();
  });
  labels::placeClearOfKeyboard(*this, over);
  show();
  // The caret waits in the title.
  EditField1->setFocus();
}

void FinestraNuovaLabel::Event_Open() {
  const FinestraLabel* window = labelsWindow();
  // When adding, or without a Labels window, both fields stay empty.
  if (!window || !window->ModificaLabel) return;
  const QString title = FinestraLabel::selectedText(window->ListBox1);
  EditField1->setText(title);
  // The selected label's own text, read now: the preview may show another label, one
  // clicked before the selection was moved with the keys.
  EditField2->setPlainText(labels::editableText(
      labels::LabelsStore::current().readLabel(labels::CartellaEtichette(), title)));
}

void FinestraNuovaLabel::PushButton1_Action() {
  const QString title = EditField1->text();
  const QString body = EditField2->toPlainText();
  // An empty title or text only beeps; the dialog stays open without a message. These tests come
  // before the store is touched.
  if (title.isEmpty() || body.isEmpty()) {
    beep();
    return;
  }
  const QString problem = labels::nameProblem(title);
  if (!problem.isEmpty()) {
    refuseField(EditField1, problem);
    return;
  }
  FinestraLabel* window = labelsWindow();
  // The Labels window holds the mode and the selected title, so without it there is nothing to act
  // on and the dialog just goes.
  if (!window) {
    Close();
    return;
  }
  const QString folder = labels::CartellaEtichette();
  const labels::LabelsStore store = labels::LabelsStore::current();
  // When modifying, the selected row gives the old title and the field the new one: with "Hello"
  // selected and "Hi" typed, the store gets "Hello", "Hi" and the text. If only the text was
  // changed, the same title is passed twice.
  const labels::Outcome outcome =
      window->ModificaLabel
          ? store.retitleLabel(folder, FinestraLabel::selectedText(window->ListBox1), title, body)
          : store.writeLabel(folder, title, body);
  if (!outcome.ok()) {
    // Nothing is lost: the dialog stays open with what was typed.
    if (outcome.code == labels::Outcome::InvalidName ||
        outcome.code == labels::Outcome::AlreadyExists)
      refuseField(EditField1, outcome.message);
    else
      warn(outcome.message);
    return;
  }
  // Refilling leaves no label selected, which also clears the preview, so the old text is not
  // shown beside a changed label. If holdsItems() says no, the rows stay as they are.
  if (labels::LabelsStore::holdsItems(folder)) window->fillLabels(store.listLabels(folder));
  // Back to the add mode only after success; while a refused dialog stays open, the next OK must
  // still count as a modification.
  window->ModificaLabel = false;
  Close();
}

namespace {

// The label drafts kept on the way out, and their list that the next start names.
const QString kDraftStem = QStringLiteral("Recovered label");
// keepDraft() and recoveredDrafts() find each other through this name, so both must go on using
// the same constant.
const QString kDraftList = QStringLiteral("Recovered labels.list");

}  // namespace

void FinestraNuovaLabel::keepDraft() const {
  const QString title = EditField1->text();
  const QString text = EditField2->toPlainText();
  // Compared with the fields as they were opened: a letter typed and removed again leaves no
  // draft, while a change to either field keeps both.
  if (title == openedTitle_ && text == openedText_) return;  // nothing typed, nothing lost
  // The title on the first line, the text after an empty one.
  QString error;
  // The title "Bye" with the text "See you" becomes "Bye", an empty line and "See you", in UTF-8.
  // An empty path back means failure; it is only logged, so that closing can go on.
  const QString path = keepForRecovery(kDraftStem, kDraftList,
                                       (title + QStringLiteral("\n\n") + text).toUtf8(), &error);
  if (path.isEmpty()) {
    qWarning("Orvanta: the label being written could not be kept: %s", qPrintable(error));
    return;
  }
  qWarning("Orvanta: the label being written was kept in %s", qPrintable(path));
}

QString labels::recoveredDrafts() {
  const QStringList paths = takeRecovered(kDraftList);
  // An empty result tells the caller that there is nothing to report. Several drafts are listed
  // one path to a line.
  if (paths.isEmpty()) return {};
  return QObject::tr("When Orvanta last ended, the label you were writing was kept in:\n\n%1")
      .arg(paths.join(QLatin1Char('\n')));
}

void FinestraNuovaLabel::PushButton2_Action() {
  // The mode must not outlive the dialog that used it. The Labels window may be gone by now, hence
  // the test.
  if (FinestraLabel* window = labelsWindow()) window->ModificaLabel = false;
  Close();
}

// ---- Add or modify group ----

FinestraNuovoGruppo::FinestraNuovoGruppo(QWidget* over) : LabelsDialog(over) {
  setObjectName(QStringLiteral("FinestraNuovoGruppo"));
  setWindowFlags(kAllButtons);
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("Add Group"));
  // Only a starting size, unlike the label dialog's fixed one. The controls have fixed positions
  // and no layout, so they do not move when the dialog is resized.
  resize(481, 133);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  StaticText1 = text(this, "StaticText1", QStringLiteral("Title"), {192, 7, 100, 20}, 12);
  EditField1 = new QLineEdit(this);
  EditField1->setObjectName(QStringLiteral("EditField1"));
  EditField1->setGeometry(13, 33, 451, 22);
  EditField1->setFont(pixelFont(EditField1, 12));
  PushButton2 = button(this, "PushButton2", "Cancel", {302, 90, 69, 20});
  PushButton1 = button(this, "PushButton1", "OK", {383, 90, 69, 20});
  PushButton1->setDefault(true);
  setTabOrder(EditField1, PushButton1);
  setTabOrder(PushButton1, PushButton2);

  connect(PushButton1, &QPushButton::clicked, this, &FinestraNuovoGruppo::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, &FinestraNuovoGruppo::PushButton2_Action);

  Event_Open();
  labels::placeClearOfKeyboard(*this, over);
  show();
  EditField1->setFocus();
}

void FinestraNuovoGruppo::Event_Open() {
  const FinestraLabel* window = labelsWindow();
  if (window && window->ModificaGruppo)
    EditField1->setText(FinestraLabel::selectedText(window->ListBox2));
}

void FinestraNuovoGruppo::PushButton1_Action() {
  const QString name = EditField1->text();
  if (name.isEmpty()) {
    beep();
    return;
  }
  const QString problem = labels::nameProblem(name);
  if (!problem.isEmpty()) {
    refuseField(EditField1, problem);
    return;
  }
  FinestraLabel* window = labelsWindow();
  if (!window) {
    Close();
    return;
  }
  const labels::LabelsStore store = labels::LabelsStore::current();
  // Read once, because the flag is cleared further down while the outcome still has to be judged
  // by the mode the dialog was in.
  const bool renaming = window->ModificaGruppo;
  const labels::Outcome outcome =
      renaming ? store.renameGroup(FinestraLabel::selectedText(window->ListBox2), name)
               : store.createGroup(name);
  // Adding a group that exists already selects it; every other refusal is told, and the
  // dialog stays open with the name.
  const bool existing = !renaming && outcome.code == labels::Outcome::AlreadyExists;
  // Adding "Work" when it exists goes on and ends with that group selected. Renaming "Home" to
  // "Work" in the same store is refused, since `existing` is false when renaming.
  if (!outcome.ok() && !existing) {
    refuseField(EditField1, outcome.message);
    return;
  }
  // Must come before the name and the selection are set: fillGroups() clears the selection and
  // puts "none" into StaticText1.
  if (labels::LabelsStore::holdsItems(store.groupsFolder())) window->fillGroups(store.listGroups());
  window->ModificaGruppo = false;
  window->StaticText1->setText(name);
  // Selecting the row runs ListBox2_Change(), which points CartellaEtichette() at the folder of
  // this group. After a rename it would otherwise keep the folder of the old name.
  FinestraLabel::selectRowNamed(window->ListBox2, name);
  Close();
}

void FinestraNuovoGruppo::PushButton2_Action() {
  if (FinestraLabel* window = labelsWindow()) window->ModificaGruppo = false;
  Close();
}

// ---- Labels warning ----

AvvisoLabel::AvvisoLabel(QWidget* over) : LabelsDialog(over) {
  setObjectName(QStringLiteral("AvvisoLabel"));
  setWindowTitle(QStringLiteral("Warning!"));
  setFixedSize(449, 104);
  cautionIcon(this, 20, 13);
  // Created empty; labels::warn() puts the message in.
  StaticText1 = text(this, "StaticText1", QString(), {62, 14, 371, 34}, 14);
  StaticText1->setStyleSheet(QStringLiteral("color: black;"));
  // Messages of the store can be longer than a line.
  StaticText1->setWordWrap(true);
  PushButton1 = button(this, "PushButton1", "OK", {360, 64, 69, 20});
  connect(PushButton1, &QPushButton::clicked, this, &AvvisoLabel::PushButton1_Action);
  labels::placeClearOfKeyboard(*this, over);
  show();
}

// ---- Delete confirmations ----

AvvisoCancellazioneGruppo::AvvisoCancellazioneGruppo(QWidget* over) : LabelsDialog(over) {
  setObjectName(QStringLiteral("AvvisoCancellazioneGruppo"));
  setWindowFlags(kAllButtons);
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QStringLiteral("Warning!"));
  resize(396, 106);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  cautionIcon(this, 20, 13);
  StaticText1 =
      text(this, "StaticText1", QStringLiteral("Are you sure of wanting to delete a group?"),
           {73, 15, 299, 39}, 14);
  PushButton2 = button(this, "PushButton2", "Cancel", {222, 66, 69, 20});
  PushButton1 = button(this, "PushButton1", "OK", {303, 66, 69, 20});
  setTabOrder(PushButton1, PushButton2);
  connect(PushButton1, &QPushButton::clicked, this, &AvvisoCancellazioneGruppo::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, &AvvisoCancellazioneGruppo::PushButton2_Action);
  labels::placeClearOfKeyboard(*this, over);
  show();
}

void AvvisoCancellazioneGruppo::PushButton1_Action() {
  FinestraLabel* window = labelsWindow();
  if (!window) {
    Close();
    return;
  }
  // The selection is read when OK is pressed, not when the question opened. With nothing selected
  // the dialog closes and the store is not called.
  const QList<QListWidgetItem*> selected = window->ListBox2->selectedItems();
  if (selected.isEmpty()) {
    Close();
    return;
  }
  const labels::Outcome outcome =
      labels::LabelsStore::current().deleteGroup(selected.first()->text());
  // Closed before the outcome is told, so a warning opens over the Labels window and not beside a
  // question already answered. The lines below use only locals and the Labels window, not this
  // dialog's controls.
  Close();
  if (!outcome.ok()) {
    // The group is still there, and so is its row.
    labels::warn(window, outcome.message);
    return;
  }
  window->ListBox1->clear();
  window->ListBox1_Change();
  // The row goes only after the store has deleted the group, so the list does not drop a group
  // that still exists. `selected` holds pointers into the list and must not be used after this
  // line.
  removeRow(window->ListBox2, selected.first());
  window->ListBox2_Change();
  // The keyboard loses its chosen group at once, without waiting for the Labels window's OK, so
  // the setting cannot go on naming the deleted group.
  SingleInstance<Finestra1>::get().settings.GruppoSel = QStringLiteral("none");
  window->StaticText1->setText(QStringLiteral("none"));
}

AvvisoCancellazioneLabel::AvvisoCancellazioneLabel(QWidget* over) : LabelsDialog(over) {
  setObjectName(QStringLiteral("AvvisoCancellazioneLabel"));
  setWindowTitle(QStringLiteral("Warning!"));
  setFixedSize(396, 106);
  StaticText1 =
      text(this, "StaticText1", QStringLiteral("Are you sure of wanting to delete a label?"),
           {70, 15, 299, 39}, 14);
  cautionIcon(this, 20, 13);
  PushButton2 = button(this, "PushButton2", "Cancel", {219, 66, 69, 20});
  PushButton1 = button(this, "PushButton1", "OK", {300, 66, 69, 20});
  setTabOrder(PushButton1, PushButton2);
  connect(PushButton1, &QPushButton::clicked, this, &AvvisoCancellazioneLabel::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, &AvvisoCancellazioneLabel::PushButton2_Action);
  labels::placeClearOfKeyboard(*this, over);
  show();
}

void AvvisoCancellazioneLabel::PushButton1_Action() {
  FinestraLabel* window = labelsWindow();
  if (!window) {
    Close();
    return;
  }
  const QList<QListWidgetItem*> selected = window->ListBox1->selectedItems();
  const QString title = selected.isEmpty() ? QString() : selected.first()->text();
  // A title that isValidName() turns down never reaches deleteLabel(); the dialog just closes.
  if (!labels::isValidName(title)) {
    Close();
    return;
  }
  const labels::Outcome outcome =
      labels::LabelsStore::current().deleteLabel(labels::CartellaEtichette(), title);
  // As with groups, the question goes first and a refusal is then shown over the Labels window,
  // with the label's row left in place.
  Close();
  if (!outcome.ok()) {
    labels::warn(window, outcome.message);
    return;
  }
  // Only this row is taken out and the folder is not listed again, so the other labels keep their
  // places. No label is selected afterwards, and the change handler empties the preview.
  removeRow(window->ListBox1, selected.first());
  window->ListBox1_Change();
}
