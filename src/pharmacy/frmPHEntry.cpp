#include "pharmacy/frmPHEntry.h"

frmPHEntry::frmPHEntry(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmPHEntry"), QStringLiteral("Pharmacy Request Entry"),
                      QStringLiteral("The pharmacy request entry"), parent) {}
