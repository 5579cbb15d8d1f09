#pragma once

// Registers the patient list and the patient-record and newborn windows
// with ui::WindowRegistry, each opened as the program opens it.
void registerPatientWindows();
