/*
 * Runs every report command name in turn, with the report and date dialogs scripted to press their
 * first option and the medication-sheet viewer shown and left at once. It writes to stdout each
 * command's messages and the start of any loaded report viewer's text. It makes no assertions, so
 * its output is for reading.
 */
#include <gtest/gtest.h>

#include "core/ReportMenu.h"
#include "reports/Report.h"
#include "reports/frmReportViewer.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ReportTest.h"
#include <iostream>

class Smoke : public ReportTest {};

TEST_F(Smoke, Every) {
  for (const QString& name : ReportCommandNames()) {
    // Messages, scripts and loaded forms are reset for each command, so one command's leftovers
    // never show up under the next.
    ui::MessageBox::clearShown();
    ui::Modal::clear();
    ui::Forms::reset();
    ui::Modal::onNext("frmReport", [](QWidget& w) { clickButton(w, "cmdOption_0"); });
    ui::Modal::onNext("frmReportDate", [](QWidget& w) { clickButton(w, "cmdOption_0"); });
    ui::Modal::onNext("frmReportMedicationsheet", [](QWidget&) {});
    RunReportCommand(name);
    std::cout << name.toStdString() << ": ";
    for (auto& m : ui::MessageBox::shown()) std::cout << "[MSG " << m.text.toStdString() << "] ";
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) std::cout << v->report()->document(conn()).text().left(300).toStdString();
    std::cout << "\n";
  }
  // Removes scripts that the last command did not use.
  ui::Modal::clear();
}
