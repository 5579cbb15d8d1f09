#pragma once

// Scripted answers for the re-validation and supervisor dialogs, for the
// tests of every window that asks for them. Queue the answer before the
// click that opens the dialog:
//
//   queueRevalidationAs("NURSE");                      // normal mode
//   queueRevalidationAs("NURSE", "Wrong exam ordered"); // cancellation mode
//   queueSupervisorApprovalAs("SUPER");
//   clickButton(window, "cmdSave");
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include "hospitaldb/DemoHospital.h"
#include "support/UiTest.h"
#include "ui/Modal.h"

// Types the user ID and the access code (and, when given, the reason, line
// by line with Enter between lines) into the re-validation dialog and
// confirms with Enter in the access-code box, as a nurse does.
inline void queueRevalidation(const QString& userId, const QString& accessCode, const QString& reason = {}) {
  ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"), [=](QWidget& w) {
    typeInto(w, "txtUserID", userId);
    typeInto(w, "txtAccessCode", accessCode);
    if (!reason.isEmpty()) {
      auto* box = child<QPlainTextEdit>(w, "txtRemarks");
      const QStringList lines = reason.split(QLatin1Char('\n'));
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
      }
    }
    pressEnter(w, "txtAccessCode");
  });
}

// The same for a demo user, with that user's own access code.
inline void queueRevalidationAs(const QString& demoUser, const QString& reason = {}) {
  const hospitaldb::demo::User& u = hospitaldb::demo::user(demoUser);
  queueRevalidation(u.code, u.accessCode, reason);
}

// The nurse backs out of the re-validation dialog with Escape.
inline void queueRevalidationCancel() {
  ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"),
                    [](QWidget& w) { QTest::keyClick(child<QLineEdit>(w, "txtUserID"), Qt::Key_Escape); });
}

// Types the supervisor's user ID and access code and confirms with Enter.
inline void queueSupervisorApproval(const QString& userId, const QString& accessCode) {
  ui::Modal::onNext(QStringLiteral("frmSupervisorAccessCode"), [=](QWidget& w) {
    typeInto(w, "txtUserID", userId);
    typeInto(w, "txtAccessCode", accessCode);
    pressEnter(w, "txtAccessCode");
  });
}

inline void queueSupervisorApprovalAs(const QString& demoUser) {
  const hospitaldb::demo::User& u = hospitaldb::demo::user(demoUser);
  queueSupervisorApproval(u.code, u.accessCode);
}

// The supervisor dialog is closed with its "Close" button.
inline void queueSupervisorCancel() {
  ui::Modal::onNext(QStringLiteral("frmSupervisorAccessCode"), [](QWidget& w) { clickButton(w, "cmdOption_1"); });
}
