#pragma once
// The 16-pixel title strip the keyboard windows draw above their content, a child
// across the top of the window: title, close, collapse and zoom boxes, the toolbar
// button, a menu button and a size grip. It only reports clicks and drags; what they
// mean is the window's business.

#include <QPoint>
#include <QWidget>

class Window;

class TitleStrip : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 16;

  explicit TitleStrip(Window* owner);
  ~TitleStrip() override;

  QString title() const { return title_; }
  void setTitle(const QString& title);

  void setHasCloseBox(bool on);
  bool hasCloseBox() const { return close_; }
  void setHasCollapseBox(bool on);
  bool hasCollapseBox() const { return collapse_; }
  void setHasZoomBox(bool on);
  bool hasZoomBox() const { return zoom_; }
  void setHasToolbarButton(bool on);
  bool hasToolbarButton() const { return toolbar_; }
  void setHasMenuButton(bool on);
  bool hasMenuButton() const { return menu_; }
  void setResizable(bool on);
  bool isResizable() const { return resizable_; }

  // Where each part sits (local coordinates); an empty rect when it is hidden.
  enum class Part { None, Close, Collapse, Zoom, Toolbar, Menu, Grip, Title };
  QRect partRect(Part part) const;
  Part partAt(const QPoint& local) const;

 signals:
  void closeClicked();
  void collapseClicked();
  void zoomClicked();
  void toolbarClicked();
  void menuClicked(QPoint globalPos);
  void doubleClicked(QPoint localPos);
  void mouseReleased(QPoint localPos, int clickCount);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Window* owner_;
  QString title_;
  bool close_ = true, collapse_ = false, zoom_ = false, toolbar_ = false, menu_ = false;
  bool resizable_ = false;
  Part pressed_ = Part::None;
  QPointF pressGlobal_;
  QPoint ownerStart_;
  QSize sizeStart_;
  bool manualMove_ = false;
  int clickCount_ = 0;
};
