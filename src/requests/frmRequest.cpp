#include "requests/frmRequest.h"

#include <QLineEdit>

frmRequest::frmRequest(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmRequest"), QStringLiteral("Request Entry"),
                      QStringLiteral("The request entry"), parent) {
  txtDept = addBox("txtDept", QStringLiteral("Department"));
}
