#include "chart/NurseNotesPage.h"

#include "chart/frmFinal.h"

NurseNotesPage::NurseNotesPage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {}

void NurseNotesPage::Load_NurseNotes() {}
