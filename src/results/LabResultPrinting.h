#pragma once

// Hands the laboratory result viewer its printer: the ward's laboratory
// result report ("LabResult.Rpt"), printed directly; the print right as the
// result windows set it (gAllowReportPrint); the ward's date format. Called
// at start-up.
void installLabResultPrinting();
