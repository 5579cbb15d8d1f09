/*
 * Refuses a code the scramble cannot carry: it shows the message, clears and refocuses the box,
 * and answers true.
 */
#include "components/AccessCodeBox.h"

#include <QLineEdit>

#include "hospitaldb/AccessCodes.h"
#include "ui/MessageBox.h"

bool RefuseUncarriedAccessCode(QLineEdit* box, const QString& title) {
  if (CanScrambleAccessCode(box->text())) return false;
  ui::MessageBox::information(QString::fromUtf8(kAccessCodeCharactersMessage), title);
  box->clear();
  box->setFocus();
  return true;
}
