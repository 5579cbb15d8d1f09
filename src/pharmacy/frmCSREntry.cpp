#include "pharmacy/frmCSREntry.h"

frmCSREntry::frmCSREntry(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmCSREntry"), QStringLiteral("Central Supply Request Entry"),
                      QStringLiteral("The central-supply request entry"), parent) {}
