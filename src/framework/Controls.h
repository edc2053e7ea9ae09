#pragma once
// Small controls of the appearance kit, on Qt widgets.

#include <QFrame>
#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <functional>

// A checkable arrow: pointing right when closed, down when open.
class DisclosureTriangle : public QToolButton {
  Q_OBJECT
 public:
  explicit DisclosureTriangle(QWidget* parent = nullptr);
  bool Value() const { return isChecked(); }
  void setValue(bool open);
  // Runs after a click changed Value.
  std::function<void()> Action;
};

// Shows one picture, scaled to fit and centred.
class ImageWell : public QWidget {
  Q_OBJECT
 public:
  explicit ImageWell(QWidget* parent = nullptr);
  QImage image() const { return image_; }
  void setImage(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// A line between groups of controls.
class Separator : public QFrame {
  Q_OBJECT
 public:
  explicit Separator(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);
};
