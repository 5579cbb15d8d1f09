/*
 * Resolves an ICD-10 code. A typed text is first looked up with GetICDCode. Only when that finds
 * nothing, or when there is no text or no connection, the modal search opens with the text as its
 * keyword and returns the pick through a local string.
 */
#include "components/ICDCodeSearch.h"

#include "components/frmICDCodeSearch.h"
#include "components/modICDCodeSearchQueries.h"
#include "db/Connection.h"
#include "ui/Forms.h"

void ICDCodeSearch::ValidateICDCode() {
  ValidateICDCode(QString(), QStringLiteral("Diagnosis"));
}

bool ICDCodeSearch::ValidateICDCode(const QString& text, const QString& kind) {
  Q_UNUSED(kind);
  const QString typed = text.trimmed();
  if (!typed.isEmpty() && ActiveConnection) {
    const db::Recordset found = GetICDCode(*ActiveConnection, typed, clsICD.isphilhealth);
    if (!found.empty()) {
      // The first column of the first row becomes the code.
      clsICD.ICDCode = found.at(0, 0).toString();
      return true;
    }
  }
  QString chosen;
  frmICDCodeSearch& dialog = ui::Forms::get<frmICDCodeSearch>();
  dialog.Prepare(ActiveConnection, typed, clsICD.isphilhealth, &chosen);
  dialog.showModal();  // OK writes the code chosen and unloads it
  // OK may already have unloaded the dialog; if it is still loaded, it is unloaded here.
  if (auto* left = ui::Forms::find<frmICDCodeSearch>()) left->Unload();
  if (chosen.isEmpty()) return false;
  clsICD.ICDCode = chosen;
  return true;
}
