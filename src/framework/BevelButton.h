#pragma once
// The bevel button of the keyboard: a self-painted button with a caption, a
// persistent pressed look (Value), an optional icon and pop-up rows. It never takes
// the focus, so clicking it leaves the focus with the application being typed into.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <functional>

class BevelButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit BevelButton(QWidget* parent = nullptr);
  ~BevelButton() override;

  // Drawn unelided; a single "&" is a mnemonic marker and is not shown, "&&" shows "&".
  // No shortcut is ever created.
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // The text a caption shows on the button.
  static QString displayedText(const QString& caption);

  // Caption font size in pixels.
  int TextSize() const { return textSize_; }
  void setTextSize(int pixels);
  bool Bold() const { return bold_; }
  void setBold(bool bold);
  // The caption's font: DejaVu Sans (when present) of TextSize pixels.
  QFont captionFont() const;

  // 0 flat-ish small bevel, 3 large raised bevel (other values fall between).
  int Bevel() const { return bevel_; }
  void setBevel(int bevel);

  // Drawn pressed while true, independent of the mouse.
  bool Value() const { return value_; }
  void setValue(bool value);

  // 0 push button; 1 toggle: a click flips Value before Action runs.
  int ButtonType() const { return buttonType_; }
  void setButtonType(int type);

  void setIconImage(const QImage& image);
  void clearIconImage();
  QImage IconImage() const { return icon_; }

  QString HelpTag() const { return toolTip(); }
  void setHelpTag(const QString& tag) { setToolTip(tag); }

  // Index in a control array, -1 when the button is on its own.
  int Index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // Pop-up rows (menu button). A click on a button with a menu shows the rows;
  // choosing one sets MenuValue and runs Action. A separator takes a row number of its
  // own (its caption is empty) and cannot be chosen; the row MenuValue names is marked.
  void AddRow(const QString& row);
  void AddSeparator();
  bool isSeparator(int row) const { return separators_.value(row, false); }
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  QString List(int row) const;
  int MenuValue() const { return menuValue_; }
  void setMenuValue(int row) { menuValue_ = row; }
  // What choosing a row in the pop-up does: sets MenuValue and runs Action.
  void chooseRow(int row);
  int HasMenu() const { return hasMenu_; }
  void setHasMenu(int hasMenu);

  QColor TextColor() const { return textColor_; }
  void setTextColor(const QColor& color);

  // Set by the owner. MouseDown returning true takes the press over: no Action
  // follows, and MouseUp gets the release (local x, y).
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;
  std::function<void()> Action;
  std::function<bool(int x, int y)> MouseDown;
  std::function<bool(int x, int y)> MouseUp;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void onClicked();
  // Lets the face be drawn again after a press held it back (see mousePressEvent).
  void showFace();
  void showRows();
  static void grabPointerFor(class QMenu* menu);

  QString caption_;
  int textSize_ = 12;
  bool bold_ = false;
  int bevel_ = 0;
  bool value_ = false;
  int buttonType_ = 0;
  QImage icon_;
  int index_ = -1;
  QStringList rows_;
  QList<bool> separators_;
  int menuValue_ = -1;
  int hasMenu_ = 0;
  QColor textColor_;
  bool takenOver_ = false;    // the current press belongs to MouseDown/MouseUp
  bool menuPressed_ = false;  // pressed with a menu: the rows open on the release
};
