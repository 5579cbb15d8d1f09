#pragma once

// Hands the laboratory result viewer its printer: the ward's laboratory
// result report ("LabResult.Rpt"), printed directly. Called at start-up.
void installLabResultPrinting();
