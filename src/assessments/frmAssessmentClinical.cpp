#include "assessments/frmAssessmentClinical.h"

#include <QEvent>
#include <QLineEdit>

#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"

frmAssessmentClinical::frmAssessmentClinical(QWidget* parent)
    : AssessmentEntryForm(Twin::Clinical, QStringLiteral("frmAssessmentClinical"),
                          QStringLiteral("Assessment Entry For Clinical Departments"), parent) {
  txtEntry->installEventFilter(this);
}

// A click in the editor lays it on the current cell again.
bool frmAssessmentClinical::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEntry && event->type() == QEvent::MouseButtonPress) {
    try {
      entry->EnterCell();
    } catch (const std::exception& e) {
      ui::logErrorLine(e);
    }
  }
  return AssessmentEntryForm::eventFilter(watched, event);
}
