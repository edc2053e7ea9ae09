#include "framework/BevelButton.h"

BevelButton::BevelButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, &BevelButton::onClicked);
}
BevelButton::~BevelButton() = default;
void BevelButton::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}
QString BevelButton::displayedText(const QString& caption) { return caption; }
void BevelButton::setTextSize(int pixels) {
  textSize_ = pixels;
  update();
}
void BevelButton::setBevel(int bevel) {
  bevel_ = bevel;
  update();
}
void BevelButton::setValue(bool value) {
  value_ = value;
  update();
}
void BevelButton::setButtonType(int type) { buttonType_ = type; }
void BevelButton::setIconImage(const QImage& image) {
  icon_ = image;
  update();
}
void BevelButton::clearIconImage() {
  icon_ = {};
  update();
}
void BevelButton::AddRow(const QString& row) { rows_.append(row); }
void BevelButton::DeleteAllRows() {
  rows_.clear();
  menuValue_ = -1;
}
QString BevelButton::List(int row) const { return rows_.value(row); }
void BevelButton::setHasMenu(int hasMenu) { hasMenu_ = hasMenu; }
void BevelButton::setTextColor(const QColor& color) {
  textColor_ = color;
  update();
}
QSize BevelButton::sizeHint() const { return {40, 24}; }
void BevelButton::paintEvent(QPaintEvent*) {}
void BevelButton::mousePressEvent(QMouseEvent* e) { QAbstractButton::mousePressEvent(e); }
void BevelButton::mouseReleaseEvent(QMouseEvent* e) { QAbstractButton::mouseReleaseEvent(e); }
void BevelButton::mouseMoveEvent(QMouseEvent* e) { QAbstractButton::mouseMoveEvent(e); }
void BevelButton::enterEvent(QEnterEvent* e) { QAbstractButton::enterEvent(e); }
void BevelButton::leaveEvent(QEvent* e) { QAbstractButton::leaveEvent(e); }
void BevelButton::onClicked() {
  if (Action) Action();
}
void BevelButton::showRows() {}
