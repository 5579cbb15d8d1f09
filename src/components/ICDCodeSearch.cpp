#include "components/ICDCodeSearch.h"

#include "components/frmICDCodeSearch.h"
#include "ui/Forms.h"

void ICDCodeSearch::ValidateICDCode() {
  ui::Forms::get<frmICDCodeSearch>().showModal();
}
