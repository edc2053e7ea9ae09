/*
 * Turns design rows into live Qt widgets on a tab page. For each row, build finds the parent, has
 * the widget made and named, sets font and picture, places it, and applies the remaining design
 * values. Row kind is the link between creation and setup: the casts rely on make having chosen
 * the matching class. Positions are given in window pixels and converted to the parent's own, so a
 * parent must be in place before its children.
 */
#include "preferences/DesignTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include "framework/Controls.h"

namespace prefsdesign {
namespace {

constexpr int kRuleWidth = 100;

// Starts from the control's own font, so the family and weight stay.
QFont textFont(const QWidget& control, int pixels, bool italic) {
  QFont font = control.font();
  font.setPixelSize(pixels);
  font.setItalic(italic);
  return font;
}

// The Qt parent owns the new widget, so nobody deletes it by hand.
QWidget* make(const Row& row, QWidget& parent) {
  switch (row.kind) {
    case Kind::Label:
      return new QLabel(&parent);
    case Kind::CheckBox:
      return new QCheckBox(&parent);
    case Kind::Slider:
      return new QSlider(Qt::Horizontal, &parent);
    case Kind::Radio:
      return new QRadioButton(&parent);
    case Kind::Group:
      return new QGroupBox(&parent);
    case Kind::Popup:
      return new QComboBox(&parent);
    case Kind::Separator:
      return new Separator(&parent);
    case Kind::Image:
      return new ImageWell(&parent);
  }
  return nullptr;
}

// Must handle a kind with the same class that make creates for it, as the static casts are
// unchecked.
void apply(const Row& row, QWidget& control) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case Kind::Label: {
      auto& label = static_cast<QLabel&>(control);
      label.setText(text);
      label.setAlignment(row.align | Qt::AlignVCenter);
      break;
    }
    case Kind::CheckBox: {
      auto& box = static_cast<QCheckBox&>(control);
      box.setText(text);
      box.setChecked(row.value != 0);
      break;
    }
    case Kind::Slider: {
      auto& slider = static_cast<QSlider&>(control);
      // The range goes first: a new QSlider ends at 99 and would cut a value such as 2000 down to
      // that.
      slider.setRange(row.minimum, row.maximum);
      slider.setSingleStep(row.lineStep);
      slider.setPageStep(row.pageStep);
      slider.setTickPosition(QSlider::NoTicks);
      slider.setTracking(row.live);
      slider.setValue(row.value);
      // A height of 8 gets the compact look; 16 keeps the style's own.
      if (row.height < 14) makeCompact(slider);
      break;
    }
    case Kind::Radio: {
      auto& button = static_cast<QRadioButton&>(control);
      button.setText(text);
      button.setChecked(row.value != 0);
      break;
    }
    case Kind::Group:
      static_cast<QGroupBox&>(control).setTitle(text);
      break;
    case Kind::Popup:
      static_cast<QComboBox&>(control).addItem(text);
      break;
    case Kind::Separator: {
      // A long one is a rule between groups, drawn as the framework's line; a short one
      // (a tick mark, the tolerance bar) fills its rectangle.
      if (row.width >= kRuleWidth) break;
      auto& bar = static_cast<Separator&>(control);
      bar.setFrameShape(QFrame::NoFrame);
      bar.setAutoFillBackground(true);
      QPalette palette = bar.palette();
      palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
      bar.setPalette(palette);
      break;
    }
    case Kind::Image:
      break;
  }
  control.setEnabled(row.enabled);
}

}  // namespace

void placeInWindow(QWidget& window, QWidget& control, int left, int top, int width, int height) {
  // Maps the parent's corner into the window: with the parent at 54, 294, a control meant for 74,
  // 318 gets 20, 24.
  const QPoint origin = control.parentWidget()->mapTo(&window, QPoint(0, 0));
  control.setGeometry(left - origin.x(), top - origin.y(), width, height);
}

void makeCompact(QWidget& slider) {
  // The margins of -3 let the 8 pixel handle overhang the 2 pixel groove: 2 + 3 + 3 = 8.
  slider.setStyleSheet(QStringLiteral(
      "QSlider::groove:horizontal { height: 2px; margin: 0 4px; background: #8c8c8c; }"
      "QSlider::handle:horizontal { width: 8px; height: 8px; margin: -3px -4px;"
      "  border-radius: 4px; background: #4a4a4a; }"
      "QSlider::handle:horizontal:disabled { background: #b4b4b4; }"
      "QSlider::groove:horizontal:disabled { background: #c8c8c8; }"));
}

void build(QWidget& window, QWidget& page, std::span<const Row> rows) {
  for (const Row& row : rows) {
    QWidget* parent = &page;
    // Finds only controls built earlier; an unknown name falls back to the page.
    if (row.in) parent = page.findChild<QWidget*>(QString::fromLatin1(row.in));
    if (!parent) parent = &page;
    QWidget* control = make(row, *parent);
    control->setObjectName(QString::fromLatin1(row.name));
    // Set before the size hint below is taken, which depends on the font; a size of 0 keeps the
    // default font.
    if (row.textSize > 0) control->setFont(textFont(*control, row.textSize, row.italic));
    if (row.kind == Kind::Image && row.picture)
      static_cast<ImageWell*>(control)->setImage(row.picture());
    placeInWindow(window, *control, row.left, row.top, row.width, row.height);
    apply(row, *control);
    // A caption is never cut off: a box or button too narrow for its text widens.
    if (row.kind == Kind::CheckBox || row.kind == Kind::Radio)
      control->resize(std::max(row.width, control->sizeHint().width()), row.height);
  }
}

}  // namespace prefsdesign
