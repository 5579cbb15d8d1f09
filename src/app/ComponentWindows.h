#pragma once

class Labresultviewer;
class clsCF4;
namespace db {
class Recordset;
}

// The components' windows opened for the current patient, and their
// registration with ui::WindowRegistry (sign-in, user check, code search,
// claim form 4, laboratory results). The components create their own
// windows; each is opened through its component, as the program opens it.
void registerComponentWindows();

// The signed-in user's claim form 4 component with the current admission,
// the station, the caption and the hospital set; the caller adds what its
// menu gives and calls ShowEntry.
clsCF4& CF4ForCurrentPatient();

// Shows a patient's exams in the viewer for the current patient, on the
// shared connection.
void ShowLabResults(Labresultviewer& viewer, const db::Recordset& exams);
