#pragma once
// The keyboard's Labels key: its pop-up lists the chosen group's labels and the groups;
// choosing a label types its text into the application that has the focus, choosing a
// group makes it the chosen group, and without labels the one row opens the Labels
// window. The rows are read from the store at every press. A label that cannot be read
// is not typed; a message says which and why.

#include <QObject>
#include <QString>

class Finestra1;

namespace labels {

// The folder of the label group in use ("" until a group is chosen), kept by the
// keyboard's Labels key: its pop-up and the Labels window read their labels from it.
QString& CartellaEtichette();

}  // namespace labels

// The Labels key of one keyboard window; a child of the window, built with it.
class LabelsKey : public QObject {
  Q_OBJECT
 public:
  explicit LabelsKey(Finestra1& keyboard);

  // The Labels key of that keyboard window.
  static LabelsKey& of(Finestra1& keyboard);

  // The press: fills the pop-up's rows afresh.
  void TastoLabel_MouseDown();
  // The row chosen in the pop-up.
  void TastoLabel_Action();

  // How many rows of the pop-up are labels (0: the one row that opens the Labels
  // window), and how many are labels and groups together.
  int NumeroRigheLabelBevelButton() const { return labelRows_; }
  int NumeroRigheTotaleBevelButton() const { return totalRows_; }

  // See labels::CartellaEtichette().
  QString CartellaEtichette;

 private:
  Finestra1& k_;
  int labelRows_ = 0;
  int totalRows_ = 0;
};
