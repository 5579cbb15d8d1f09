#pragma once

#include <QObject>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;
class frmFinal;

namespace ui {
class FlexGrid;
}  // namespace ui

// The results' pages of the chart: the sub-tabs of its results tab and the
// clinical-history tab. The results subsystem builds them for each chart
// (installResultPages), one object beside the chart holding their
// controls, and fills them as their sub-tabs are viewed.
class ResultPages : public QObject {
  Q_OBJECT

 public:
  // Indexes of the radiology, pulmonary and neurology button arrays.
  enum ResultButton { kRefresh = 0, kView = 2 };

  explicit ResultPages(frmFinal& chart);

  // The result pages of a chart; a chart made without the results has none
  // (std::logic_error).
  static ResultPages& of(const frmFinal& chart);

  // One radiology sub-tab (RadiologyPages.cpp).
  QWidget* BuildRadiologyPage(int tab);
  QWidget* BuildLaboratoryPage();    // LaboratoryPage.cpp
  QWidget* BuildHeartStationPage();  // HeartStationPage.cpp
  // Rehabilitation medicine, nuclear, pulmonary and neurology
  // (DepartmentResultPages.cpp).
  QWidget* BuildDepartmentResultPage(int tab);
  QWidget* BuildClinicalHistoryPage();  // ClinicalHistoryPage.cpp

  // At the chart's load: the radiology sub-tabs' View for the nurses who
  // print.
  void ShowViewButtons();
  // At each activation of the chart, with the pulmonary results printed:
  // their View shows and the list takes the interpretation's place.
  void ShowPulmonaryPrinting();

  std::array<QPushButton*, 3> cmdResultX{};  // X-ray: Refresh, -, View
  std::array<QPushButton*, 3> cmdResultU{};  // ultrasound
  std::array<QPushButton*, 3> cmdCTExit{};   // CT
  // The radiology sub-tabs (RadiologyPages.h): the detail panel's
  // captions and value boxes, one array for the three; the result lists;
  // the interpretation boxes in their frames.
  std::array<QLabel*, 36> lblXrayInfo{};
  ui::FlexGrid* mshflexXray = nullptr;
  ui::FlexGrid* mshflexUltra = nullptr;
  ui::FlexGrid* mshflexCT = nullptr;
  QTextEdit* txtXrayInterp = nullptr;
  QTextEdit* txtUltraInterp = nullptr;
  QTextEdit* txtCTInterp = nullptr;
  QGroupBox* fraXray = nullptr;
  QGroupBox* fraUltra = nullptr;
  QGroupBox* fraCT = nullptr;
  // The laboratory sub-tab (LaboratoryPage.cpp): the complete list and,
  // over it, the tabular format; "View Result Per Exam" (0) and "Per
  // ChargeSlip" (1); the switch between the views; printing the tabular
  // format; Refresh (1). The charge slip of the list row last clicked lives
  // as long as the chart.
  ui::FlexGrid* mshflexLab = nullptr;
  ui::FlexGrid* mshflexLabTabular = nullptr;
  std::array<QPushButton*, 2> cmdLabView{};
  QPushButton* cmdTabular = nullptr;
  QPushButton* cmdPrintTab = nullptr;
  std::array<QPushButton*, 2> cmdExitResultL{};  // -, Refresh
  QString SelectedLabChargeSlip;
  // The heart-station sub-tab (HeartStationPage.cpp): the list; the detail
  // frame's captions (0) to (5) and the values of the row chosen (6) to
  // (11); Refresh (1) and View (2).
  ui::FlexGrid* mshflexHeart = nullptr;
  QGroupBox* fraHeart = nullptr;
  std::array<QLabel*, 12> lblHEart{};
  std::array<QPushButton*, 3> cmdExitResultE{};
  std::array<QPushButton*, 3> cmdPulmo{};  // pulmonary: Refresh, -, View
  // (0), (2), (4) and (10) "List of Examinations"; (1), (3), (5) and (11)
  // "Interpretation": X-ray, ultrasound, CT, pulmonary.
  std::array<QLabel*, 12> lblHead{};
  QGroupBox* fraPulmo = nullptr;
  ui::FlexGrid* mshflexPulmo = nullptr;
  // The rehabilitation medicine, nuclear, pulmonary and neurology sub-tabs
  // (DepartmentResultPages.cpp). Physical therapy: the list and the row's
  // result, initial evaluation and endorsement, each box in its frame.
  // Nuclear and pulmonary: captions (0) to (4) and values (5) to (9) beside
  // the list, the interpretation in its frame; the nuclear Refresh (0).
  // Neurology: the list, Refresh (0) and View (1).
  ui::FlexGrid* mshflexPT = nullptr;
  std::array<QGroupBox*, 3> fraPT{};
  std::array<QTextEdit*, 3> txtPT{};
  ui::FlexGrid* mshflexNuclear = nullptr;
  std::array<QLabel*, 10> lblNuclearInfo{};
  QGroupBox* fraInterpretation = nullptr;
  QTextEdit* txtNucInterp = nullptr;
  std::array<QPushButton*, 1> cmdNuclear{};
  std::array<QLabel*, 10> lblPulmoInfo{};
  QTextEdit* txtPulmoInterpretation = nullptr;
  ui::FlexGrid* mshflexNeuro = nullptr;
  std::array<QPushButton*, 2> cmdNeuro{};
  // The clinical-history tab (ClinicalHistoryPage.cpp): the personal
  // information, captions (0) to (8) and (10) "Clinical Summary", values (9)
  // and (12) to (18), no (11); the confinements; "&View" (0) composes the
  // summary into rtbClinical; Refresh (0) and Print (1). ClinicalIdNum is
  // the admission of the confinement row last clicked, which Print prints.
  std::array<QLabel*, 19> lblClinHEad{};
  ui::FlexGrid* mshflexClin = nullptr;
  std::array<QPushButton*, 1> cmdClinical{};
  std::array<QPushButton*, 2> cmdClinicalOption{};
  QString ClinicalIdNum;
  QTextEdit* rtbClinical = nullptr;

 private:
  // With the pulmonary results printed: the list where the interpretation
  // stood, across the sub-tab.
  void WidenPulmonaryList();
};

// Has every chart built with the results' pages (and their part of the
// chart's activation).
void installResultPages();
