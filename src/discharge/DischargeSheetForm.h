#pragma once

#include <QDateTime>
#include <QString>

#include "ui/Form.h"

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace ui {
class FlexGrid;
}

// What the two discharge instructions and medications sheets share: the tab
// with the list of patients for discharge or discharged today (the same
// procedure as the main window's 10-second poll), its "Refresh List"
// button and colour legend, and the Close button.
class DischargeSheetForm : public ui::Form {
  Q_OBJECT

 public:
  // The list's colours: lines alternate white and light blue; a patient
  // already discharged (a discharge time in column 4) is written in orange,
  // one still going home in green.
  static const QColor kOddLine;
  static const QColor kEvenLine;
  static const QColor kDischarged;
  static const QColor kForDischarge;

  QTabWidget* tabDcr;
  ui::FlexGrid* mshFlexDcrList;
  QToolButton* cmdRefreshList;
  QLabel* lblLegend[2];  // "For Discharge", "Discharged Patient(s)"
  QPushButton* cmdClose;
  // Above the tabs (MakeHeaderParts): the patient's picture and name, the
  // window's close button.
  QLabel* imgPatient = nullptr;
  QLabel* lblPatient = nullptr;
  QToolButton* imgLegend = nullptr;

  // The station's list bound, its dates rewritten, every cell coloured; an
  // empty list is one blank, disabled line.
  void LoadInstructionList();

 protected:
  DischargeSheetForm(const QString& objectName, QWidget* parent);

  void Form_Load() override;
  // The list's page, for a sheet that lays out its own tabs.
  QWidget* listPage;

  // A listed patient as the list's row gives it.
  struct ListedPatient {
    QString idNum;
    QString name;  // trimmed
    QDateTime admitted;
    QDateTime discharged;
  };
  // The patient on the list's current row; false on the blank line of an
  // empty list or with no row chosen.
  bool CurrentListedPatient(ListedPatient& patient) const;
  // A double-click or Enter on a listed patient.
  virtual void OpenListedPatient() = 0;

  // The tab shown, without the handlers taking it for the nurse's choice.
  void SelectTab(int index);
  bool selectingTab_ = false;

  // The parts of the row above the tabs both sheets make alike: the title
  // set in bold, imgPatient, lblPatient (in bold) and imgLegend, the
  // window's close button, named and tipped as the sheet's own and left out
  // of the keyboard's way (Esc and the sheet's buttons close the window).
  void MakeHeaderParts(QLabel* title, const QString& closeName, const QString& closeTip);
  // The row above the tabs: the sheet's title, the patient's picture and
  // name, the window's close button.
  void AddHeader(QWidget* title, QLabel* picture, QLabel* name, QToolButton* close);
  // The entry tab: the patient's information beside the sheet's texts, the
  // sheet's buttons under both.
  void AddEntryTab(QWidget* entry, QWidget* information, QLayout* texts, QLayout* buttons);
  // A box the sheet fills and the nurse only reads.
  static QLineEdit* ReadOnlyLine(QWidget* parent, const char* name);
  // A date-time in a date box and a time box, as both sheets show them.
  static void ShowDateAndTime(QLineEdit* date, QLineEdit* time, const QDateTime& when);

 private:
  // The highlighted row written in its status colour.
  void HighlightInStatusColour();
};
