#pragma once

// The returns window and the list of posted items read the patient's posted
// medicines and supplies through the drug and patient objects, which each
// test gives its own database.
#include <memory>

#include "components/Patient.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "reports/ReportTest.h"

namespace receivables_test {

class PostedItemsTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDrug = std::make_unique<clsDrug>();
    gDrug->Connection = &conn();
    gPatientInfo = std::make_unique<Patient>();
    gPatientInfo->Connection = &conn();
  }
};

}  // namespace receivables_test
