#pragma once

// Reloads the hospital record (PATIENT_DATA..tbHospitalInfo) and the ward
// record (STATION..tbNursing_Settings) into their g... variables, then the
// station setup (gParameters). Never fails its caller:
// - every flag (but gBygeneric) and 16-bit number is first reset to False
//   and 0, and stays so when its field is NULL, unreadable, missing or its
//   table cannot be read;
// - gBygeneric and the texts, dates and doubles keep their earlier value in
//   that case;
// - only the first row of each table is read;
// - a station setup that fails to load keeps what it had loaded so far.
void LoadSettings();
